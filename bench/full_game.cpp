/*
 * Builds a crowded center, writes it as the manual save and plays it from there, so the measured
 * world has gone through the same loading as a saved game. The constructor's order matters: the
 * save must exist before `load`, the view is zoomed out on the loaded screen, and the second save
 * lets later loads start from the settled crowd. `getWorld` and `save` reach the world through the
 * play screen, so that screen must be up when they are called.
 */
#include "full_game.h"

#include "harness/packaged_assets.h"
#include "harness/player.h"
#include "support/grown_world.h"

#include <stdexcept>

namespace kelvaro {
namespace {

/// Long enough for the crowd to reach the farthest floors.
constexpr int kSettlingFrames = 3000;

// Types are tried in table order until the cell holds a game, so a type that does not take leaves
// the cell to the next one.
void fillBareCells(GameCenter& center) {
    const auto& types = DBHelper::getTable<ArcadeGameDBValue>();
    for (const CenterGrid* cell : center.cells) {
        for (auto type = types.begin();
             type != types.end() && cell->hasHallway() && !cell->hasGame(); ++type) {
            center.addCenterObject(Game::create(*type), cell->row, cell->col);
        }
    }
}

void addPeople(GameWorld& world, int count) {
    AIManager& people = *world.aiManager;
    // Counted afresh on each call, so a visitor or staff member who was not added uses up no
    // place.
    const auto hasRoom = [&] { return std::ssize(people.getPersons()) < count; };
    for (const ClientDBValue* visitor : DBHelper::getTable<ClientDBValue>()) {
        if (hasRoom()) {
            people.activeClientWithId(visitor->id);
        }
    }
    // The visitors alone do not make up the number, so staff share their floors.
    int low = 0;
    for (const StaffDBValue* staff : DBHelper::getTable<StaffDBValue>()) {
        if (hasRoom() && !people.findStaff(staff->id)) {
            people.addPerson(ItemType::Staff, staff->id, low, low + 1);
            // Steps through pairs of rows: with a `topRow` of 9, `low` runs 0, 2, 4, 6, 8 and then
            // (8 + 2) % 10 = 0 again.
            low = (low + 2) % (world.gameCenter->topRow + 1);
        }
    }
}

void saveOrThrow(const GameWorld& world) {
    if (!world.save(SaveType::Manual)) {
        throw std::runtime_error("the game could not be saved");
    }
}

Ref<GameWorld> createFullWorld(int people) {
    // Stars would bring visitors of their own.
    GameStage stage = kLateGame;
    stage.stars = 0;
    Ref<GameWorld> world = createGrownWorld(stage);
    fillBareCells(*world->gameCenter);
    addPeople(*world, people);
    return world;
}

} // namespace

FullGame::FullGame(int people)
    : game({.assetDirectory = findPackagedAssets(), .dataDirectory = directory.getPath()}) {
    saveOrThrow(*createFullWorld(people));
    load();
    zoomOut();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        // Comes before each frame, so that neither a card nor the end of the month interrupts the
        // settling.
        keepBusy();
        game.runFrames(1);
    }
    save();
}

GameWorld& FullGame::getWorld() {
    return *Player::getPlayScreen().gameWorld;
}

void FullGame::save() {
    saveOrThrow(getWorld());
}

void FullGame::load() {
    director().runScene(CenterScene::scene(SaveSlot::First, SaveType::Manual, false, ""));
    game.runFrames(1);
}

void FullGame::keepBusy() {
    if (!Player::getPlayScreen().getIsUpdate()) {
        Player(game).returnToPlay();
    }
    GameTime& calendar = *getWorld().gameTime;
    if (calendar.getWeek() == GameTime::kWeeksPerMonth) {
        calendar.setDayCount(calendar.getDayCount() - 2 * GameTime::kDaysPerWeek);
    }
}

void FullGame::zoomOut() {
    Player(game).returnToPlay();
    // A pinch: the first finger rests at x = 10 while the second moves from 310 to 60, which
    // shrinks the distance from 300 to 50.
    game.down(0, {10, 340});
    game.down(1, {310, 340});
    game.move(1, {60, 340});
    game.up(1, {60, 340});
    game.up(0, {10, 340});
}

} // namespace kelvaro
