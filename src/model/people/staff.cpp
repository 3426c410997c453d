/*
 * Sets up staff members and runs their working round. The three ways to start share describe, for
 * what the table says, and takeUp, which checks and stores the post and career. At work,
 * findTargets queues machines that are short of plays, performAction refills the one arrived at,
 * and refill counts experience until setCurrentLv raises the level. That adds the post's bonus
 * where it is due and tells the delegate, and performEnd then looks for new targets.
 */
#include "model/people/staff.h"

#include "data/saturate.h"
#include "data/utils.h"
#include "model/center/game_center.h"
#include "model/world/game_time.h"

namespace kelvaro {
namespace {

constexpr int kPostsPerTrack = 4;
constexpr int kLastTrackPostId = 16;
constexpr int kLastPostId = 20;
constexpr int kToolsAction = 1;

bool isTrack(int postType) {
    return postType >= 1 && postType <= Staff::kTrackCount;
}

// Types 1 to 4 pick a track and 5 to 8 a special level, so type 6 reads specialLevels at 6 - 4 - 1
// = 1. Callers must pass a type from 1 to 8, since 0 would give a negative index. The deduced type
// lets it serve both for reading a const career and for writing.
auto& levelIn(auto& career, int postType) {
    return isTrack(postType) ? career.tracks.at(postType - 1).level
                             : career.specialLevels.at(postType - Staff::kTrackCount - 1);
}

} // namespace

Abilities addAbilities(const Abilities& a, const Abilities& b) {
    return {saturatingAdd(a.develop, b.develop), saturatingAdd(a.creative, b.creative),
            saturatingAdd(a.effective, b.effective), saturatingAdd(a.service, b.service)};
}

bool Staff::init(const StaffDBValue* record, GameCenter* center) {
    if (!record) {
        return false;
    }
    describe(*record, center);
    return takeUp(record->abilities, record->postId, record->career);
}

// Names, hire cost and salary come from the table record, the rest from the save. The figure is
// set up with its center before restore, which looks the saved targets up in that center.
bool Staff::init(const StaffDBValue* record, GameCenter* center, const PersonSaveData& save) {
    if (!record) {
        return false;
    }
    describe(*record, center);
    restore(save);
    repairExp = save.repairExperience;
    lowerLevel = save.lowerLevel;
    upperLevel = save.upperLevel;
    return takeUp(save.abilities, save.postId, save.career);
}

bool Staff::init(const StaffDBValue* record, GameCenter* center, const StaffAbilityData& carried) {
    if (!record) {
        return false;
    }
    describe(*record, center);
    return takeUp(carried.abilities, carried.postId, carried.career);
}

void Staff::describe(const StaffDBValue& record, GameCenter* center) {
    type = ItemType::Staff;
    id = record.id;
    englishName = record.englishName.str();
    chineseName = record.chineseName.str();
    sheet = record.sheet.str();
    hireCost = record.hireCost;
    salary_ = record.salary;
    initFigure(center, record.gender ? Gender::Female : Gender::Male, "tools.png");
}

// The check comes before anything is stored, and it also proves that the post has a record, so
// setPost never gets null from here. The career must be stored before setPost, which writes the
// post into its track and would otherwise be overwritten.
bool Staff::takeUp(const Abilities& abilities, int postId, const CareerLevels& career) {
    if (!isPossibleCareer(postId, career)) {
        return false;
    }
    abilities_ = abilities;
    career_ = career;
    setPost(DBHelper::findDBData<PostDBValue>(postId));
    return true;
}

PersonSaveData Staff::getDataStruct() const {
    PersonSaveData save = Person::getDataStruct();
    save.abilities = abilities_;
    save.salary = salary_;
    save.repairExperience = repairExp;
    save.lowerLevel = lowerLevel;
    save.upperLevel = upperLevel;
    save.postId = post_->id;
    save.career = career_;
    return save;
}

StaffAbilityData Staff::getAbilityData() const {
    return {id, abilities_, salary_, post_->id, career_};
}

// Each of the eight types needs a level from 0 to kTopLevel. The post reached in a track may be 0
// for none, or else must belong to that track: track 2 takes only posts 5 to 8. Last, the current
// post must have both a type and a table record.
bool Staff::isPossibleCareer(int postId, const CareerLevels& career) {
    for (int postType = 1; postType <= kPostTypeCount; ++postType) {
        const int level = levelIn(career, postType);
        const int reached = isTrack(postType) ? career.tracks.at(postType - 1).postId : 0;
        if (level < 0 || level > kTopLevel || (reached != 0 && getPostType(reached) != postType)) {
            return false;
        }
    }
    return getPostType(postId) != 0 && DBHelper::findDBData<PostDBValue>(postId);
}

// Four posts make up a track, so post 5 gives (5 - 1) / 4 + 1 = 2 and post 16 gives 4. Special
// posts are a type each: 17 gives 17 - 16 + 4 = 5, and 20 gives 8.
int Staff::getPostType(int postId) {
    if (postId < 1 || postId > kLastPostId) {
        return 0;
    }
    return postId <= kLastTrackPostId ? (postId - 1) / kPostsPerTrack + 1
                                      : postId - kLastTrackPostId + kTrackCount;
}

// Post 6 leads to 7, but 8 is a multiple of four and so the last of its track. Special posts have
// no successor either.
int Staff::getNextPostId(int postId) {
    return isTrack(getPostType(postId)) && postId % kPostsPerTrack != 0 ? postId + 1 : -1;
}

int Staff::getTrackPostId(int track) const {
    return career_.tracks.at(track - 1).postId;
}

int Staff::getLevel(int postType) const {
    return levelIn(career_, postType);
}

int Staff::getCurrentLv() const {
    return getLevel(getPostType(post_->id));
}

// Level 1 reads the first entry and level 4 the fourth. Level 0 also needs 0, so the first refill
// at that level already raises it.
int Staff::getExpNeeded() const {
    const int level = getCurrentLv();
    return level >= 1 && level < kTopLevel ? post_->experienceNeeded.at(level - 1) : 0;
}

void Staff::setPost(const PostDBValue* post) {
    post_ = post;
    if (const int postType = getPostType(post->id); isTrack(postType)) {
        career_.tracks.at(postType - 1).postId = post->id;
    }
}

// Whether the bonus applies is settled first, because it is judged by the level, track post and
// current post that the lines below replace. In a track, staying in the same track always earns
// it. A special post earns it only when the type stays the same and its level changes.
void Staff::setCurrentLv(const PostDBValue* oldPost, const PostDBValue* newPost, int level) {
    const int postType = getPostType(newPost->id);
    const bool isSameType = postType == getPostType(oldPost->id);
    bool applied = false;
    if (isTrack(postType)) {
        const bool isRepeat =
            getTrackPostId(postType) == newPost->id && getLevel(postType) == level;
        // By this count the top post of a track ranks below its first.
        const bool ranksHigher = newPost->id % kPostsPerTrack > post_->id % kPostsPerTrack;
        applied = isSameType || (ranksHigher && !isRepeat);
    } else {
        applied = isSameType && getLevel(postType) != level;
    }

    levelIn(career_, postType) = level;
    if (applied) {
        abilities_ = addAbilities(abilities_, newPost->bonus);
    }
    setPost(newPost);
    // The cast gives null both when there is no delegate and when it is one that does not listen
    // for staff news.
    if (auto* delegate = dynamic_cast<StaffDelegate*>(getDelegate())) {
        delegate->staffLevelUp(this, newPost, applied);
    }
}

void Staff::findTargets() {
    for (int row = lowerLevel; row <= upperLevel; ++row) {
        for (int col = 0; col < center_->cols; ++col) {
            const CenterGrid* cell = center_->getGrid(row, col);
            Game* game = cell ? cell->game.get() : nullptr;
            // A game counts only in the cell of its own column, so one that several cells point to
            // is queued once.
            if (game && game->col == col && game->playsLeft < game->maxPlays) {
                targets_.emplace_back(game);
            }
        }
    }
    if (!targets_.empty()) {
        return;
    }
    // With nothing to refill, a random floor tile becomes the target. If there is none, the queue
    // stays empty.
    if (const CenterGrid* cell = getInchargeLevelsAnyGrid()) {
        targets_.emplace_back(cell->hallway);
        isNoPlay_ = false;
    }
}

const CenterGrid* Staff::getInchargeLevelsAnyGrid() const {
    std::vector<const CenterGrid*> tiled;
    for (const CenterGrid* cell : center_->cells) {
        if ((cell->row == lowerLevel || cell->row == upperLevel) && cell->hasHallway()) {
            tiled.push_back(cell);
        }
    }
    return tiled.empty() ? nullptr
                         : tiled[Utils::getRandNum(0, static_cast<int>(tiled.size()) - 1)];
}

// Returns true when the action is over. At a machine, the tools play until the timer reaches the
// length of a day, 2.5 seconds at normal speed, and only then is it refilled. A target that is no
// machine ends the action at once, while an empty queue waits out the full time.
bool Staff::performAction(float dt) {
    actionTimer_ += dt;
    Game* game = getTargetGame();
    if (actionTimer_ >= GameTime::getGameSpeed()) {
        hideEffect();
        if (game && isAt(*game) && game->playsLeft < game->maxPlays) {
            refill(*game);
        }
    } else if (targets_.empty() || effect_->isRunningAction(kToolsAction)) {
        return false;
    } else if (game) {
        showTools();
        return false;
    }
    actionTimer_ = 0;
    return true;
}

void Staff::showTools() {
    effect_->setVisible(true);
    // The tag lets performAction see whether the tools are still moving. If they finish before the
    // time is up, it starts them again.
    effect_->runAction(Action()
                           .fadeIn(0)
                           .moveTo(0.1f, {0, 20})
                           .fadeOut(0.2f)
                           .moveTo(0, {})
                           .repeat(3)
                           .withTag(kToolsAction));
}

void Staff::refill(Game& game) {
    game.playsLeft = game.maxPlays;
    repairExp = saturatingAdd(repairExp, 1);
    // The level is tested first because getExpNeeded gives 0 at the top, which any experience
    // would meet. Passing the same post twice keeps the type unchanged, so each level gained here
    // brings the post's bonus.
    if (getCurrentLv() < kTopLevel && repairExp >= getExpNeeded()) {
        repairExp = 0;
        setCurrentLv(post_, post_, getCurrentLv() + 1);
    }
}

void Staff::performEnd() {
    findTargets();
    startWalking();
}

} // namespace kelvaro
