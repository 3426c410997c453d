/*
 * Builds a visitor from its database record and an optional save, and chooses where it goes during
 * a stay. On coming in it draws a number of machines, but picks them one at a time: a new target
 * is added as the one before is finished. Each pick is a weighted draw over the machines of the
 * center, and once the number is used up a door is added as the way out. What happens at a machine
 * is left to performAction, which asks for the next target here.
 */
#include "model/people/client.h"

#include "data/language.h"
#include "data/saturate.h"
#include "data/utils.h"
#include "model/center/game_center.h"
#include "model/people/ai_manager.h"

#include <algorithm>
#include <cstdint>

namespace kelvaro {
namespace {

constexpr Point kFanMarkPosition{6, 23};
constexpr int kMostMachines = 5;
constexpr int kMostMachinesOnLongVisit = 10;
constexpr int kLikedWeight = 50;

// One entry of the running total that chooseGame draws from.
struct Candidate {
    Game* game = nullptr;
    /// The draws below this go to it or to one before it.
    int drawsEnd = 0;
};

} // namespace

// Without a record it fails before it changes anything. The order matters: `sheet` must be filled
// before initFigure, which creates `effect_`, and the fan mark must exist before setIsFans shows
// or hides it.
bool Client::init(const ClientDBValue* record, GameCenter* center, const PersonSaveData* save) {
    if (!record) {
        return false;
    }
    type = ItemType::Client;
    id = record->id;
    englishName = record->englishName.str();
    chineseName = record->chineseName.str();
    englishJobTitle = record->englishJob.str();
    chineseJobTitle = record->chineseJob.str();
    englishDescription = record->englishDescription.str();
    chineseDescription = record->chineseDescription.str();
    sheet = record->sheet.str();
    fanRewardClient = record->rewardClientId;
    fanRewardGame = record->rewardGameId;
    fanRewardMoney = record->rewardMoney;
    for (std::size_t i = 0; i < likes_.size(); ++i) {
        likes_[i] = {ObjectType::create(record->likedGenres[i]), record->likes[i].target,
                     record->likes[i].need};
    }

    initFigure(center, record->gender ? Gender::Female : Gender::Male, kCoinImage);
    if (Texture* coin = effect_->getTexture()) {
        coin->setSmooth(true);
    }
    fanMark_ = addChild(Sprite::create("fans_mark.png"));
    fanMark_->setScale(0.6f);
    fanMark_->setPosition(kFanMarkPosition);
    setIsFans(save && save->isFan);
    if (save) {
        restore(*save);
        visits = save->visits;
        likedPlays_ = save->likedPlays;
        isLongVisit = save->isLongVisit;
        isLeaving = save->isLeaving;
    }
    return true;
}

PersonSaveData Client::getDataStruct() const {
    PersonSaveData save = Person::getDataStruct();
    save.visits = visits;
    save.isFan = isFans_;
    save.isLongVisit = isLongVisit;
    save.isLeaving = isLeaving;
    save.likedPlays = likedPlays_;
    return save;
}

std::string Client::getJobTitle() const {
    return Language::pick(englishJobTitle, chineseJobTitle);
}

std::string Client::getDescription() const {
    return Language::pick(englishDescription, chineseDescription);
}

void Client::setIsFans(bool isFans) {
    isFans_ = isFans;
    fanMark_->setVisible(isFans);
}

// A special visitor is won over through its first like alone, matched by machine id; others are
// matched by genre through any of the three. The need itself is enough: with a need of 60, a
// `feverThreshold` of 60 wins and 59 does not.
bool Client::isWonOverBy(const Game& game) const {
    const bool isSpecial = AIManager::checkClientIsSpecial(*this);
    const int offer = isSpecial ? game.id : game.objectType->type;
    return std::any_of(
        likes_.begin(), isSpecial ? likes_.begin() + 1 : likes_.end(),
        [&](const Like& like) { return like.target == offer && game.feverThreshold >= like.need; });
}

// Matches by genre for special visitors too; `target` plays no part here.
const Client::Like* Client::findLike(const Game& game) const {
    for (const Like& like : likes_) {
        if (like.genre->type == game.objectType->type) {
            return &like;
        }
    }
    return nullptr;
}

// The base step comes first because it turns the figure. Moving right flips it, which puts the
// mark at x -6; unflipped, the mark is at 6.
void Client::update(float dt) {
    Person::update(dt);
    // It trails behind the figure.
    const float side = body_->isFlippedX() ? -1 : 1;
    fanMark_->setPosition({kFanMarkPosition.x * side, kFanMarkPosition.y});
}

void Client::findTargets() {
    remainingVisits_ = Utils::getRandNum(1, isLongVisit ? kMostMachinesOnLongVisit : kMostMachines);
    findNextTarget();
}

// Runs while the finished target is still at the front of the list. A draw that finds no machine
// still uses up one visit. The door is added only when the current target is something other than
// a door, so the visitor is not sent to a second one on its way out.
void Client::findNextTarget() {
    CenterObject* next = nullptr;
    if (remainingVisits_ > 0) {
        --remainingVisits_;
        next = chooseGame();
    } else if (const CenterObject* target = getTarget();
               target && !dynamic_cast<const Entry*>(target)) {
        next = center_->getAnyEntry();
    }
    if (next) {
        targets_.emplace_back(next);
    }
}

// Adds up the weights and takes the first machine whose end lies above the draw. Weights 10 and 20
// give ends 9 and 29, so a draw below 9 takes the first and one from 9 up the second. A machine of
// weight 0 has the same end as the one before it and is never taken. When there is no weight at
// all, the result is null.
Game* Client::chooseGame() const {
    std::vector<Candidate> candidates;
    candidates.reserve(center_->games.size());
    // The first machine counts one unit less than its weight, and a wide one once for each cell.
    int total = -1;
    for (int row = center_->bottomRow; row <= center_->topRow; ++row) {
        // The service of the staff member in charge of a row favors each machine on it.
        const Staff* staff = manager_ ? manager_->findStaffInLevel(row) : nullptr;
        const int floorWeight =
            saturatingAdd(GameCenter::getLvWeight(row), staff ? staff->getService() : 0);
        for (int col = 0; col < center_->cols; ++col) {
            if (Game* game = center_->getGrid(row, col)->game) {
                total = saturatingAdd(total, getWeight(*game, floorWeight));
                candidates.push_back({game, total});
            }
        }
    }
    // With a single unit of weight in all there is nothing to draw, and its machine is taken.
    const int draw = total == 0 ? -1 : Utils::getRandNum(0, std::max(total - 1, 0));
    const auto chosen =
        std::find_if(candidates.begin(), candidates.end(),
                     [draw](const Candidate& candidate) { return draw < candidate.drawsEnd; });
    return chosen != candidates.end() ? chosen->game : nullptr;
}

// Popularity 30, floor weight 10 and a liked genre at distance 20 give 30 + 10 + 50 - 20 = 70. The
// sum is 64 bits wide so that it cannot overflow before it is clamped, and a machine too far away
// ends at 0, which rules it out.
int Client::getWeight(const Game& game, int floorWeight) const {
    const int distance = center_->getDistance(this, &game);
    const std::int64_t weight = std::int64_t{game.getFinalPopular()} + floorWeight +
                                (checkIsLikeGame(game) ? kLikedWeight : 0) - distance;
    return std::max(saturate(weight), 0);
}

// Hiding the effect also ends the mood, which would otherwise repeat forever.
void Client::performEnd() {
    setVisible(false);
    state_ = State::Away;
    setAnimation(State::Away);
    hideEffect();
}

// The queue is left first, since the machine is found through the target list that the base call
// clears.
void Client::dropTargets() {
    stepAwayFrom(getTargetGame());
    Person::dropTargets();
}

} // namespace kelvaro
