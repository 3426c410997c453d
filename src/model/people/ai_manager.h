#pragma once

#include "model/people/client.h"
#include "model/people/staff.h"

#include <string_view>
#include <vector>

namespace kelvaro {

class Progression;

class AIManagerDelegate {
public:
    virtual void getNewFansCallback(Client* fan) = 0;
    virtual void getFirstClientCallback(Client* client) = 0;
    virtual void specialClientComeCallback(int clientId) = 0;

protected:
    ~AIManagerDelegate() = default;
};

/// The people of one game: it keeps every visitor and staff member, brings them in, steps them and
/// answers questions about them.
class AIManager : public Counted {
public:
    /// With no people, or with those of a save. The center is not owned.
    static Ref<AIManager> create(GameCenter* center, Progression* progression,
                                 const GameWorldData* save = nullptr) {
        return makeRef<AIManager>(center, progression, save);
    }

    AIManager(GameCenter* center, Progression* progression, const GameWorldData* save);
    ~AIManager() override;

    void setDelegate(AIManagerDelegate* delegate) { delegate_ = delegate; }
    /// Holds for those who come later, too.
    void setPersonsDelegate(PersonDelegate* delegate);

    void update(float dt);
    void pauseAllPeopleAction();
    void resumeAllPeopleAction();
    bool getFeverMode() const { return isFeverMode_; }
    void setFeverMode(bool isFeverMode) { isFeverMode_ = isFeverMode; }

    /// Brings in a visitor, or puts a staff member in charge of the rows `low` to `high`.
    void addPerson(ItemType kind, int id, int low, int high);
    /// Takes the person off the center. A staff member loses its floors, but stays in the list with
    /// all it has learnt.
    void removePerson(ItemType kind, int id);
    /// Opens every visitor whose English job title holds `title`: for one stay, or for good.
    void activeClientWithJobTitle(std::string_view title, bool leaving);
    /// Opens a visitor for good; null when there is no such visitor.
    Client* activeClientWithId(int id);
    /// Opens the special visitors who come for that machine type.
    void openSpecialChara(int machineId);
    /// A special visitor comes for one machine type, and only that can make it a fan.
    static bool checkClientIsSpecial(const Client& client);
    /// Makes fans of those whom the machines now win over, and reports them from an action on
    /// `scene`, the last one first.
    void becomeFans(GameCenter* center, Node* scene);

    const std::vector<Ref<Person>>& getPersons() const { return persons_; }
    /// Every visitor, inside or away.
    std::vector<Ref<Client>> getCenterClients() const;
    /// Those who are in charge of floors.
    std::vector<Ref<Staff>> getCenterStaffList() const;
    bool hasClientsInside() const;
    int getFansCount() const;
    int getStaffCount() const;
    Client* findClient(int id) const;
    Staff* findStaff(int id) const;
    /// The game's own staff member, else one carried over from a finished game, else a fresh one.
    Ref<Staff> findOrMakeStaff(int id) const;
    /// The first staff member whose rows lie within `low` to `high`.
    Staff* findStaffByLevels(int low, int high) const;
    Staff* findStaffInLevel(int row) const;
    int getTotalStaffSalary() const;
    void deductStaffSalary();

private:
    Person* findPerson(ItemType kind, int id) const;
    void restore(const PersonSaveData& save);
    void enrol(Person& person);
    void sendToDoor(Person& person);
    void admit(Client& client);
    /// For good, also one who is here for a single stay.
    Client* addClient(int id);
    void addStaff(int id, int low, int high);
    void becomeFansCallback(Client* fan);

    void updateOpeningArrivals(float dt);
    void welcomeFirstClient();
    /// Admits the visitor unless it is here already; returns the one who is here.
    Client* welcome(Client& client);
    /// False when the person has left for good.
    bool updatePerson(Person& person, float dt);
    int getDepth(const Person& person) const;

    GameCenter* center_ = nullptr;
    Ref<Progression> progression_;
    AIManagerDelegate* delegate_ = nullptr;
    PersonDelegate* personsDelegate_ = nullptr;
    /// The staff first, the latest hired at the front; then the visitors in order of arrival.
    std::vector<Ref<Person>> persons_;
    bool isFeverMode_ = false;
};

} // namespace kelvaro
