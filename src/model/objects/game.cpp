/*
 * Runs a machine from its table row through building, opening, wear and level-ups. update() drives
 * the state: three timed building stages lead to `Closed`, and from there the number of plays left
 * decides between open and closed. What countPlays() uses up and levelUp() refills therefore shows
 * at the next update. The building sprites and shutters, one of each per cell, only mirror that
 * state.
 */
#include "model/objects/game.h"

#include "data/game_formula.h"
#include "data/saturate.h"
#include "model/animation.h"
#include "model/center/game_center.h"
#include "model/value_limits.h"
#include "model/world/game_time.h"

#include <algorithm>

namespace kelvaro {
namespace {

enum TAG { FirstBuildSprite = 100, FirstShutter = 1600 };
/// The tags of a shutter's actions.
enum Motion { Closing = 1, Opening = 2 };

constexpr const char* kBuildImage = "game_build.png";
constexpr const char* kShutterImage = "game_close.png";
constexpr int kShutterFrames = 6;
constexpr int kWidestMachine = 4;
constexpr float kDaysPerStage = 2;
constexpr int kPointsPerLevel = 5;

Rect frameAt(int index) {
    return {index * kCellSize, 0, kCellSize, kCellSize};
}

} // namespace

Ref<Game> Game::create(const ArcadeGameDBValue* type) {
    return type ? makeRef<Game>(*type) : nullptr;
}

// The type's row supplies what the record is not read for, such as names, image and width;
// restore() then replaces the starting figures with the saved ones.
Ref<Game> Game::create(const CenterObjectSaveData& record) {
    Ref<Game> machine = create(DBHelper::findDBData<ArcadeGameDBValue>(record.id));
    if (machine) {
        machine->restore(record);
    }
    return machine;
}

// `level` is declared before `levelUpPlayCnt` in the class, so it already holds 1 when the formula
// reads it. Keep that order.
Game::Game(const ArcadeGameDBValue& type)
    : playsLeft(type.maxPlays), maxPlays(type.maxPlays), playPrice(type.playPrice),
      popular(type.popular), feverThreshold(type.feverThreshold), currentMaintain(type.maintainFee),
      levelUpPlayCnt(GameFormula::getLevelUpPlayCnt(level)), nextDevelopId(type.nextDevelopId) {
    keepWithinLimits();
    id = type.id;
    // Must precede addPicture() and the sprites below, which all read the width.
    width = std::clamp(type.width, 1, kWidestMachine);
    price = type.price;
    objectType = ObjectType::create(type.genre);
    englishName = type.englishName.str();
    chineseName = type.chineseName.str();
    imageName = type.image.str();
    addPicture(imageName);

    const auto addToEachCell = [this](const char* image, int firstTag) {
        std::vector<Sprite*> sprites;
        for (int i = 0; i < width; ++i) {
            // A machine 3 cells wide gets tags 100 to 102 for building and 1600 to 1602 for
            // shutters, at x 0, 32 and 64.
            sprites.push_back(addChild(Sprite::create(image, frameAt(0)), 0, firstTag + i));
            sprites.back()->setPosition({i * kCellSize, 0});
        }
        return sprites;
    };
    buildSprites_ = addToEachCell(kBuildImage, FirstBuildSprite);
    shutters_ = addToEachCell(kShutterImage, FirstShutter);
}

void Game::restore(const CenterObjectSaveData& record) {
    restorePlace(record);
    playsLeft = record.playsLeft;
    maxPlays = record.maxPlays;
    playPrice = record.playPrice;
    popular = record.popular;
    feverThreshold = record.feverThreshold;
    currentMaintain = record.currentMaintain;
    level = record.level;
    levelUpPlays = record.levelUpPlays;
    levelUpPlayCnt = record.levelUpPlayCnt;
    levelUpPoints = record.levelUpPoints;
    state = static_cast<State>(record.state);
    buildTimer = record.buildTimer;
    canLevelUp = record.canLevelUp != 0;

    showBuildingStage();
    for (Sprite* shutter : shutters_) {
        // Sets the end position without a roll: a closed machine shows the last frame, 5, which
        // starts at x = 160 in the sheet.
        shutter->setTextureRect(frameAt(state == State::Closed ? kShutterFrames - 1 : 0));
    }
}

CenterObjectSaveData Game::getDataStruct() const {
    CenterObjectSaveData record = CenterObject::getDataStruct();
    record.playsLeft = playsLeft;
    record.maxPlays = maxPlays;
    record.playPrice = playPrice;
    record.popular = popular;
    record.feverThreshold = feverThreshold;
    record.currentMaintain = currentMaintain;
    record.level = level;
    record.levelUpPlays = levelUpPlays;
    record.levelUpPlayCnt = levelUpPlayCnt;
    record.levelUpPoints = levelUpPoints;
    record.state = static_cast<int>(state);
    record.buildTimer = buildTimer;
    record.canLevelUp = canLevelUp;
    return record;
}

void Game::open() {
    state = State::Open;
    showBuildingStage();
    moveShutters(Opening);
}

void Game::close() {
    state = State::Closed;
    showBuildingStage();
    moveShutters(Closing);
}

// One shutter answers for the whole machine, because moveShutters() starts the same roll on each.
bool Game::isClosing() const {
    return shutters_.front()->isRunningAction(Closing);
}

void Game::moveShutters(int motion) {
    // A repeated call must not restart a roll in progress; the opposite motion does interrupt it.
    if (shutters_.front()->isRunningAction(motion)) {
        return;
    }
    Action roll =
        Animation::getAnimation(kShutterImage, {kCellSize, kCellSize}, {1, kShutterFrames}, 0,
                                kShutterFrames, {.once = true, .reverse = motion == Opening});
    roll.withTag(motion);
    for (Sprite* shutter : shutters_) {
        shutter->stopAllActions();
        shutter->runAction(roll);
    }
}

void Game::update(float dt) {
    if (levelUpPlays >= levelUpPlayCnt) {
        canLevelUp = true;
    }
    // Having no plays left closes the machine even while it is being built; a refill reopens it.
    if (playsLeft <= 0 && state != State::Closed) {
        close();
    } else if (playsLeft > 0 && state == State::Closed) {
        open();
    }
    if (isBuilding()) {
        advanceBuilding(dt);
    } else if (buildSprites_.front()->isVisible()) {
        showBuildingStage();
    }
}

void Game::advanceBuilding(float dt) {
    showBuildingStage();
    // With a day of 60 seconds, a stage ends once its timer passes 120. The next stage's picture
    // appears at the following update.
    if (buildTimer > kDaysPerStage * GameTime::getGameSpeed()) {
        // The last stage ends in `Closed`, from which the next update opens.
        state = static_cast<State>(static_cast<int>(state) + 1);
        buildTimer = 0;
    }
    buildTimer += dt;
}

void Game::showBuildingStage() {
    // Building1 to Building3 give frames 0 to 2; the later states hide the sprites and go back to
    // frame 0.
    const int stage = static_cast<int>(state) - static_cast<int>(State::Building1);
    for (Sprite* sprite : buildSprites_) {
        sprite->setVisible(isBuilding());
        sprite->setTextureRect(frameAt(isBuilding() ? stage : 0));
    }
}

int Game::getFinalPrice() const {
    int total = playPrice;
    for (const GameCombo* combo : combos) {
        total = saturatingAdd(total, combo->priceBonus);
    }
    return total;
}

int Game::getFinalPopular() const {
    int total = popular;
    for (const GameCombo* combo : combos) {
        total = saturatingAdd(total, combo->popularBonus);
    }
    return total;
}

// 3 points left unspent last time make 8 on offer now.
int Game::getOfferedPoints() const {
    return levelUpPoints + kPointsPerLevel;
}

void Game::levelUp(int playsPoints, int feverPoints, int unspent) {
    // Price, popularity and upkeep are computed afresh from the table's base values and the new
    // level, not from the current figures. Without a row nothing changes.
    const ArcadeGameDBValue* type = DBHelper::findDBData<ArcadeGameDBValue>(id);
    if (!type) {
        return;
    }
    ++level;
    // Comes before the upkeep, whose formula takes the new maximum.
    maxPlays += playsPoints;
    playsLeft = maxPlays;
    feverThreshold += feverPoints;
    playPrice = GameFormula::getPrice(type->playPrice, level);
    popular = GameFormula::getPopular(type->popular, level);
    currentMaintain = GameFormula::getMaintainFee(type->maintainFee, level, maxPlays);
    // Replaces the old remainder, which was already part of the offer.
    levelUpPoints = unspent;
    levelUpPlays = 0;
    levelUpPlayCnt = GameFormula::getLevelUpPlayCnt(level);
    canLevelUp = false;
    keepWithinLimits();
}

void Game::countPlays(int plays) {
    // May fall below zero; update() treats that like zero.
    playsLeft -= plays;
    levelUpPlays = std::min(levelUpPlays + plays, kMostPlaysCounted);
}

// Raises negative figures to 0 and cuts large ones to their limit. It runs last in levelUp(),
// after the additions and formulas.
void Game::keepWithinLimits() {
    const auto limit = [](int& value, int most) { value = std::clamp(value, 0, most); };
    limit(level, kHighestMachineLevel);
    for (int* points : {&playsLeft, &maxPlays, &feverThreshold, &levelUpPoints}) {
        limit(*points, kMostPoints);
    }
    limit(popular, kMostPopularity);
    limit(playPrice, GameCenter::kMostMoney);
    limit(currentMaintain, GameCenter::kMostMoney);
}

void Game::addClientToQueue(Ref<Client> client) {
    if (client && isPlaced()) {
        clientQueue.push_back(std::move(client));
    }
}

void Game::removeClientQueue(const Client* client) {
    // Those behind move up, so when the player at index 0 goes, the next in line takes that index.
    std::erase(clientQueue, client);
}

int Game::indexClientQueue(const Client* client) const {
    const auto found = std::find(clientQueue.begin(), clientQueue.end(), client);
    return found == clientQueue.end() ? -1 : static_cast<int>(found - clientQueue.begin());
}

} // namespace kelvaro
