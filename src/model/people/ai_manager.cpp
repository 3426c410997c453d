/*
 * Keeps the list of visitors and staff in the center, brings them in, updates them each frame and
 * drops visitors who have left. New arrivals pass through sendToDoor(), which ties them to the
 * center, adds them to the scene and resets them; saved people are enrolled without that reset.
 * Events open visitors in the progression and then admit them here, or change the mind of one who
 * is already present. `isLeaving` only marks a visitor: the removal waits until update() finds
 * them away.
 */
#include "model/people/ai_manager.h"

#include "data/progression.h"
#include "data/utils.h"
#include "model/center/game_center.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr int kArrivalZ = 40;
/// Just in front of the escalators' upper layers.
constexpr int kBeforeEscalatorZ = 2001;
constexpr float kFirstClientDelay = 3;
constexpr float kOtherClientsDelay = 4;

} // namespace

AIManager::AIManager(GameCenter* center, Progression* progression, const GameWorldData* save)
    : center_(center), progression_(progression) {
    if (save) {
        for (const PersonSaveData& person : save->persons) {
            restore(person);
        }
    }
}

AIManager::~AIManager() {
    // A queue and its visitors hold each other, and a card may keep a person beyond the game.
    for (Person* person : persons_) {
        person->setHome(nullptr, nullptr);
    }
}

// A person whose id is already in the list is skipped, so a repeated record adds nobody twice.
// Staff who are not placed join the list but not the scene.
void AIManager::restore(const PersonSaveData& save) {
    if (save.kind == ItemType::Client && !findClient(save.id)) {
        const auto* record = DBHelper::findDBData<ClientDBValue>(save.id);
        if (const Ref<Client> client = Client::create(record, center_, &save)) {
            persons_.emplace_back(client);
            enrol(*client);
            center_->addChild(client, kArrivalZ);
        }
    } else if (save.kind == ItemType::Staff && !findStaff(save.id)) {
        const auto* record = DBHelper::findDBData<StaffDBValue>(save.id);
        if (const Ref<Staff> staff = Staff::create(record, center_, save)) {
            persons_.emplace_back(staff);
            enrol(*staff);
            if (staff->isPlaced()) {
                center_->addChild(staff, kArrivalZ);
            }
        }
    }
}

// Gives newcomers the current delegate; setPersonsDelegate() covers those who are already in the
// list.
void AIManager::enrol(Person& person) {
    person.setHome(center_, this);
    person.setDelegate(personsDelegate_);
}

void AIManager::sendToDoor(Person& person) {
    enrol(person);
    center_->addChild(&person, kArrivalZ);
    person.resetStatus();
}

void AIManager::admit(Client& client) {
    persons_.emplace_back(&client);
    sendToDoor(client);
}

void AIManager::setPersonsDelegate(PersonDelegate* delegate) {
    personsDelegate_ = delegate;
    for (Person* person : persons_) {
        person->setDelegate(delegate);
    }
}

void AIManager::update(float dt) {
    updateOpeningArrivals(dt);
    for (std::size_t i = 0; i < persons_.size();) {
        // The index advances only when the person stays. After an erase at index 2, the person
        // from index 3 stands at 2 and must still be updated.
        if (updatePerson(*persons_[i], dt)) {
            ++i;
            continue;
        }
        // The home is cleared before the list lets go, as in the destructor, because queues and
        // visitors hold each other.
        persons_[i]->setHome(nullptr, nullptr);
        persons_[i]->removeFromParent();
        persons_.erase(persons_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Returns false when the person is to be dropped, which happens only to a visitor who is leaving
// and has reached `Away`. Staff stay in the list for good, and while not placed they are neither
// updated nor reordered.
bool AIManager::updatePerson(Person& person, float dt) {
    if (person.type == ItemType::Staff && !static_cast<Staff&>(person).isPlaced()) {
        return true;
    }
    person.update(dt);
    if (person.type == ItemType::Client) {
        auto& client = static_cast<Client&>(person);
        // Copied each frame, so a change of fever mode reaches everybody present, including
        // visitors admitted during it.
        client.isLongVisit = isFeverMode_;
        if (client.isLeaving && client.getState() == Person::State::Away) {
            return false;
        }
    }
    // Reordering has the center sort all its children again, so it waits for a real change.
    if (const int depth = getDepth(person); depth != person.getZOrder()) {
        person.setZOrder(depth);
    }
    return true;
}

// Picks the drawing order by three rules, the first that fits. An escalator layer in the cell one
// row up puts the person just over that layer.
int AIManager::getDepth(const Person& person) const {
    const auto [row, col] = person.getCell();
    const CenterGrid* above = center_->getGrid(row + 1, col);
    if (above && above->hasStair() && above->stair->getStairUpLayer()) {
        return above->stair->getStairUpLayer()->getZOrder() + 1;
    }
    const Stair* stair = center_->getGrid(row, col)->stair;
    // Somebody at an escalator but not riding goes in front of it. A rider falls through to the
    // height rule below.
    if (stair && stair->isEscalator() && person.getState() != Person::State::OnStair) {
        return kBeforeEscalatorZ;
    }
    // Lower figures are drawn over higher ones.
    return static_cast<int>(static_cast<float>(center_->rows) * kCellSize - person.getPosition().y);
}

// Brings in the opening visitors in two steps; the second timer starts only after the first
// visitor has arrived.
void AIManager::updateOpeningArrivals(float dt) {
    Progression& progress = *progression_;
    if (!progress.isFirstClientArrived) {
        progress.firstClientTimer += dt;
        // The timer also runs while the intro is pending, so an intro that lasts longer than 3
        // seconds is followed by the visitor at once.
        if (progress.isIntroShown && progress.firstClientTimer >= kFirstClientDelay) {
            welcomeFirstClient();
        }
    } else if (!progress.isOtherClientsArrived) {
        progress.otherClientsTimer += dt;
        if (progress.otherClientsTimer >= kOtherClientsDelay) {
            // The first visitor is usually in this list too; welcome() finds them present and does
            // not admit them again.
            for (Client* client : progress.getOpenedClients(false)) {
                welcome(*client);
            }
            progress.isOtherClientsArrived = true;
        }
    }
}

void AIManager::welcomeFirstClient() {
    const std::vector<Ref<Client>> opened = progression_->getOpenedClients(false);
    // The arrival flag stays false, so the next update tries again.
    if (opened.empty()) {
        return;
    }
    Client* first = welcome(*opened.front());
    progression_->isFirstClientArrived = true;
    if (delegate_) {
        delegate_->getFirstClientCallback(first);
    }
}

// Returns the visitor who is in the center, which may be another object than the one passed in.
Client* AIManager::welcome(Client& client) {
    Client* present = findClient(client.id);
    if (!present) {
        admit(client);
        return &client;
    }
    // An early event may have brought a regular in for one stay; a regular comes back.
    if (DBHelper::findDBData<ClientDBValue>(client.id)->opened) {
        present->isLeaving = false;
    }
    return present;
}

void AIManager::pauseAllPeopleAction() {
    for (Person* person : persons_) {
        person->pauseFigure();
    }
}

void AIManager::resumeAllPeopleAction() {
    for (Person* person : persons_) {
        person->resumeFigure();
    }
}

// The levels matter for staff only.
void AIManager::addPerson(ItemType kind, int id, int low, int high) {
    if (kind == ItemType::Client) {
        addClient(id);
    } else if (kind == ItemType::Staff) {
        addStaff(id, low, high);
    }
}

Client* AIManager::addClient(int id) {
    if (Client* present = findClient(id)) {
        // Calls back a visitor who was about to go.
        present->isLeaving = false;
        return present;
    }
    const Ref<Client> client = Client::create(DBHelper::findDBData<ClientDBValue>(id), center_);
    if (client) {
        admit(*client);
    }
    return client;
}

void AIManager::addStaff(int id, int low, int high) {
    const Ref<Staff> staff = findOrMakeStaff(id);
    if (!staff) {
        return;
    }
    if (!findStaff(id)) {
        // New staff go to the front of the list and are updated before those already there. Staff
        // whom removePerson() took off the floor are still listed and are not added again.
        persons_.emplace(persons_.begin(), staff);
    }
    staff->lowerLevel = low;
    staff->upperLevel = high;
    sendToDoor(*staff);
}

// Looks first among the people here, then asks loadLastClearSave(), and only then makes a new one
// from the table. The result is empty when none of these yields anybody.
Ref<Staff> AIManager::findOrMakeStaff(int id) const {
    if (Staff* known = findStaff(id)) {
        return known;
    }
    const Ref<Staff> carried = Utils::loadLastClearSave(id, nullptr);
    return carried ? carried : Staff::create(DBHelper::findDBData<StaffDBValue>(id), nullptr);
}

// Takes the person off the scene but not out of `persons_`; staff also lose their levels, and
// addStaff() can later send the same object out again.
void AIManager::removePerson(ItemType kind, int id) {
    Person* person = findPerson(kind, id);
    if (!person) {
        return;
    }
    person->detachFromParent();
    person->resetStatus();
    if (Staff* staff = kind == ItemType::Staff ? findStaff(id) : nullptr) {
        staff->lowerLevel = Staff::kNotPlaced;
        staff->upperLevel = Staff::kNotPlaced;
    }
}

void AIManager::activeClientWithJobTitle(std::string_view title, bool leaving) {
    for (Client* client : progression_->getClients()) {
        // Matches any part of the title, with case: "Chef" fits "Head Chef" but not "chef".
        if (client->englishJobTitle.find(title) == std::string::npos) {
            continue;
        }
        if (Client* present = findClient(client->id)) {
            // An event can only prolong a stay. Somebody staying is not sent away by `leaving`,
            // and somebody leaving stays on when it is false.
            present->isLeaving = present->isLeaving && leaving;
        } else {
            progression_->openNewItem(ItemType::Client, client->id);
            client->isLeaving = leaving;
            admit(*client);
        }
    }
}

Client* AIManager::activeClientWithId(int id) {
    progression_->openNewItem(ItemType::Client, id);
    return addClient(id);
}

void AIManager::openSpecialChara(int machineId) {
    // No machine brings the last of the special visitors.
    for (int id = Client::kFirstSpecialId; id < Client::kLastSpecialId; ++id) {
        const auto* record = DBHelper::findDBData<ClientDBValue>(id);
        // Only the first of the visitor's likes counts as the machine that brings them.
        if (!record || record->likes.front().target != machineId) {
            continue;
        }
        // Read before the activation, which puts the visitor in the list and would make the answer
        // true.
        const bool wasPresent = findClient(id) != nullptr;
        activeClientWithId(id);
        if (wasPresent) {
            return;
        }
        if (delegate_) {
            delegate_->specialClientComeCallback(id);
        }
    }
}

// Counts the last special id too, unlike the loop in openSpecialChara().
bool AIManager::checkClientIsSpecial(const Client& client) {
    return client.id >= Client::kFirstSpecialId && client.id <= Client::kLastSpecialId;
}

// Marks new fans at once but collects the announcements into one action for the scene to run.
// Going backward through the visitors A, B and C announces C first.
void AIManager::becomeFans(GameCenter* center, Node* scene) {
    Action reports;
    const std::vector<Ref<Client>> clients = getCenterClients();
    for (auto next = clients.rbegin(); next != clients.rend(); ++next) {
        const Ref<Client>& client = *next;
        const auto winsOver = [&](const Game* game) { return client->isWonOverBy(*game); };
        if (!client->getIsFans() &&
            std::any_of(center->games.begin(), center->games.end(), winsOver)) {
            client->setIsFans(true);
            // Captures counted references, so the manager and the visitor outlive the wait until
            // the report runs.
            reports.call([self = Ref(this), client] { self->becomeFansCallback(client); });
        }
    }
    if (!reports.isEmpty()) {
        scene->runAction(reports);
    }
}

void AIManager::becomeFansCallback(Client* fan) {
    if (delegate_) {
        delegate_->getNewFansCallback(fan);
    }
}

} // namespace kelvaro
