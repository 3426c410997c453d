#pragma once

#include "data/db_helper.h"
#include "data/object_type.h"
#include "model/people/person.h"

#include <array>

namespace kelvaro {

class Game;

/// A visitor. In one stay it draws a few machines, queues, plays and pays at each, then leaves and
/// keeps away for a while.
class Client : public Person {
public:
    /// Nothing without a record. The center may be null, for a visitor that only fills a list.
    static Ref<Client> create(const ClientDBValue* record, GameCenter* center,
                              const PersonSaveData* save = nullptr) {
        return makeInitialized<Client>(record, center, save);
    }
    bool init(const ClientDBValue* record, GameCenter* center, const PersonSaveData* save);

    /// In the current language.
    std::string getJobTitle() const;
    std::string getDescription() const;
    ObjectType* getLike1() const { return likes_[0].genre; }
    ObjectType* getLike2() const { return likes_[1].genre; }
    ObjectType* getLike3() const { return likes_[2].genre; }

    bool getIsFans() const { return isFans_; }
    void setIsFans(bool isFans);
    /// Whether the machine is fun enough to make a fan of this visitor.
    bool isWonOverBy(const Game& game) const;
    bool checkIsLikeGame(const Game& game) const { return findLike(game) != nullptr; }
    /// Draws how many plays the visitor takes there.
    int getPlayCount(const Game& game) const;

    void update(float dt) override;
    PersonSaveData getDataStruct() const override;

    static constexpr int kFirstSpecialId = 101;
    static constexpr int kLastSpecialId = 111;

    std::string englishJobTitle;
    std::string chineseJobTitle;
    std::string englishDescription;
    std::string chineseDescription;
    /// What becoming a fan brings: a visitor type, a machine type and money; 0 for none.
    int fanRewardClient = 0;
    int fanRewardGame = 0;
    int fanRewardMoney = 0;
    /// Stays take in up to twice as many machines.
    bool isLongVisit = false;
    /// Here for one stay only.
    bool isLeaving = false;

protected:
    void findTargets() override;
    bool performAction(float dt) override;
    void performEnd() override;
    bool keepsOpeningHours() const override { return true; }
    void dropTargets() override;

private:
    static constexpr std::string_view kCoinImage = "coin.png";

    struct Like {
        Ref<ObjectType> genre;
        /// What can make a fan: a genre, or a special visitor's machine type.
        int target = 0;
        /// The fun that it takes.
        int need = 0;
    };

    const Like* findLike(const Game& game) const;
    void findNextTarget();
    Game* chooseGame() const;
    int getWeight(const Game& game, int floorWeight) const;

    bool mustWaitAt(Game& game);
    static bool isPlayable(const Game& game);
    void startPlaying(const Game& game);
    void finishPlaying(Game* game);
    void payFor(Game& game);
    void enjoy(const Game& game);
    void showMood();
    void showEffect(std::string_view image, Action motion);
    void stepAwayFrom(Game* game);

    std::array<Like, 3> likes_;
    Sprite* fanMark_ = nullptr;
    int remainingVisits_ = 0;
    int likedPlays_ = 0;
    int playsHere_ = 0;
    bool isFans_ = false;
};

} // namespace kelvaro
