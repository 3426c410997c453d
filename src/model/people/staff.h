#pragma once

#include "data/db_helper.h"
#include "model/people/person.h"

#include <array>

namespace kelvaro {

class CenterGrid;
class Game;
class Staff;

class StaffDelegate : public PersonDelegate {
public:
    /// After a level-up or a change of job; `applied` tells whether the post's bonuses were added.
    virtual void staffLevelUp(Staff* staff, const PostDBValue* post, bool applied) = 0;

protected:
    ~StaffDelegate() = default;
};

/// Ability by ability, without overflow.
Abilities addAbilities(const Abilities& a, const Abilities& b);

/// A staff member. In charge of a pair of floors, it refills their machines and gains levels by it.
class Staff : public Person {
public:
    static constexpr int kNotPlaced = -1;
    static constexpr int kTrackCount = 4;
    static constexpr int kPostTypeCount = 8;
    static constexpr int kTopLevel = 5;

    /// Each gives nothing without a record, or for a post or a career that cannot be. The center
    /// may be null, for a staff member that only fills a list.
    static Ref<Staff> create(const StaffDBValue* record, GameCenter* center) {
        return makeInitialized<Staff>(record, center);
    }
    static Ref<Staff> create(const StaffDBValue* record, GameCenter* center,
                             const PersonSaveData& save) {
        return makeInitialized<Staff>(record, center, save);
    }
    static Ref<Staff> create(const StaffDBValue* record, GameCenter* center,
                             const StaffAbilityData& carried) {
        return makeInitialized<Staff>(record, center, carried);
    }
    bool init(const StaffDBValue* record, GameCenter* center);
    bool init(const StaffDBValue* record, GameCenter* center, const PersonSaveData& save);
    bool init(const StaffDBValue* record, GameCenter* center, const StaffAbilityData& carried);

    /// Whether a staff member can hold that post, with those levels behind it.
    static bool isPossibleCareer(int postId, const CareerLevels& career);
    /// 1 to 4 for the career tracks, 5 to 8 for the special posts, 0 for no post.
    static int getPostType(int postId);
    /// The next post of the same track, or -1.
    static int getNextPostId(int postId);

    const Abilities& getAbilities() const { return abilities_; }
    int getDevelop() const { return abilities_.develop; }
    int getCreative() const { return abilities_.creative; }
    int getEffective() const { return abilities_.effective; }
    int getService() const { return abilities_.service; }
    int getSalary() const { return salary_; }
    bool isPlaced() const { return lowerLevel != kNotPlaced && upperLevel != kNotPlaced; }

    /// Never null.
    const PostDBValue* getPost() const { return post_; }
    /// The post reached in a track, 1 to 4.
    int getTrackPostId(int track) const;
    /// The level held in a track or a special post, by post type, 1 to 8.
    int getLevel(int postType) const;
    int getCurrentLv() const;
    /// The repair experience that the next level takes; 0 at the top level.
    int getExpNeeded() const;
    /// Takes up `newPost` at that level, with its bonuses if that is a step up, and reports it.
    void setCurrentLv(const PostDBValue* oldPost, const PostDBValue* newPost, int level);

    PersonSaveData getDataStruct() const override;
    StaffAbilityData getAbilityData() const;

    int hireCost = 0;
    /// Refills since the last change of level.
    int repairExp = 0;
    /// The grid rows in its charge.
    int lowerLevel = kNotPlaced;
    int upperLevel = kNotPlaced;
    /// By post type - 1; the job grid's to fill.
    std::array<bool, kPostTypeCount> jobChangeAvailable{};

protected:
    void findTargets() override;
    bool performAction(float dt) override;
    void performEnd() override;
    bool keepsOpeningHours() const override { return false; }

private:
    void describe(const StaffDBValue& record, GameCenter* center);
    bool takeUp(const Abilities& abilities, int postId, const CareerLevels& career);
    void setPost(const PostDBValue* post);
    /// At random, one with a floor tile; null when there is none.
    const CenterGrid* getInchargeLevelsAnyGrid() const;
    void showTools();
    void refill(Game& game);

    Abilities abilities_;
    CareerLevels career_;
    Ref<const PostDBValue> post_;
    int salary_ = 0;
};

} // namespace kelvaro
