/*
 * Builds a world that is already some way into the game, by calls on the model alone, with no
 * screen or touch involved. The stage's date, stars and money are set first and its purchases
 * unlocked next, because the building steps read the results: the size of the center, the bridge
 * and escalator flags, and the opened machines and staff. Floors are then laid, machines set on
 * them, the center opened, and people brought in last. All steps work on the one world passed to
 * them, so changing their order changes what the later ones find.
 */
#include "support/grown_world.h"

#include "model/objects/bridge.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr int kBridgeRow = 4;
/// Left bare at the right end of the upper floors, to be built on.
constexpr int kBareCells = 2;

// The day count starts from zero, so year 5, month 3 is four full years plus two full months. The
// `last` fields are set to that same date, its first week and first day, so that they agree with
// the count.
void setDate(GameTime& calendar, int year, int month) {
    calendar.setDayCount((year - 1) * GameTime::kDaysPerYear +
                         (month - 1) * GameTime::kDaysPerMonth);
    calendar.lastYear = year;
    calendar.lastMonth = month;
    calendar.lastWeek = calendar.lastDay = 1;
}

// Trims a local copy of the table, from its end. Without `std::min`, a count above the table's
// size would make `resize` append empty entries, which the callers' loops would then dereference.
template <class Value>
Table<Value> getFirstRecords(int count) {
    Table<Value> records = DBHelper::getTable<Value>();
    records.resize(std::min<std::size_t>(records.size(), count));
    return records;
}

// Has to run before `buildFloor` and `placeMachines`, which read the progression it fills in. A
// stage with no investments or machine types skips those loops and gets only the flags and what
// its stars open.
void unlock(GameWorld& world, const GameStage& stage) {
    Progression& registry = *world.progression;
    registry.isIntroShown = registry.isFirstClientArrived = registry.isOtherClientsArrived = true;
    registry.isDevelopMenuOpened = registry.isUpgradeMenuOpened = true;
    registry.isInvestMenuOpened = stage.stars > 0;

    // Buying enters the investment in the progression; its action is launched separately, in table
    // order.
    for (const auto& investment : getFirstRecords<InvestmentDBValue>(stage.investments)) {
        registry.buyNewItem(ItemType::Investment, investment->id, true);
        world.eventManager->launchAction(investment->action);
    }
    for (const auto& type : getFirstRecords<ArcadeGameDBValue>(stage.machineTypes)) {
        registry.openNewItem(ItemType::Game, type->id);
    }
    registry.openInvestment(stage.stars);
    registry.openStaff(stage.stars);
}

void buildFloor(GameWorld& world, int row) {
    GameCenter& center = *world.gameCenter;
    const int left = center.getColLimit(true);
    const int right = center.getColLimit(false);
    for (int col = left; col <= right; ++col) {
        center.addCenterObject(Hallway::create(), row, col);
    }
    // The flag takes the center's own answer, so it stays false if the bridge was refused.
    if (row == kBridgeRow && world.progression->isBridgeOpened) {
        world.progression->isBridgeBuilt = center.addCenterObject(Bridge::create(), row, left);
    }
    // Nothing lies above the top row for stairs or an escalator to lead to.
    if (row == center.topRow) {
        return;
    }
    if (row != GameCenter::kGroundRow) {
        center.addCenterObject(
            Stair::create("srair_lv1.png", 1, Stair::StairType::Stair, Stair::Direction::Right),
            row, left + 2);
    }
    if (world.progression->isEscalatorOpened) {
        center.addCenterObject(
            Stair::create("srair_lv2b.png", 1, Stair::StairType::Escalator, Stair::Direction::Left),
            row, right - 2);
    }
}

// Tries one type at each cell, row by row from the bottom. The type advances only when a machine
// is placed, so one that does not fit is tried again at the next cell. With 20 types, the 21st
// machine is of the first type again. At least one type must be open for the modulo to work.
void placeMachines(GameWorld& world) {
    GameCenter& center = *world.gameCenter;
    const std::vector<Ref<Game>> types = world.progression->getOpenedGames(false, false, true);
    std::size_t placed = 0;
    for (int row = center.bottomRow; row <= center.topRow; ++row) {
        for (int col = center.getColLimit(true); col <= center.getColLimit(false); ++col) {
            const Ref<Game> machine = Progression::getGame(types[placed % types.size()]->id);
            // The machine's last column must stay clear of the bare cells. With a right limit of
            // 15, a machine 3 wide can start at column 11 at most, ending at 13. The test comes
            // first, so a machine that is too wide is not offered to the center at all.
            if (col + machine->width - 1 <= center.getColLimit(false) - kBareCells &&
                center.addCenterObject(machine, row, col)) {
                world.progression->buyNewItem(ItemType::Game, machine->id, true);
                // The only place where `placed` advances; the 4th, 8th and 12th machines are due a
                // level-up.
                machine->canLevelUp = ++placed % 4 == 0;
            }
        }
    }
}

// One person takes two neighbouring floors. Rows 1 to 6 give the pairs 1-2, 3-4 and 5-6; with a
// row 7 as well, that one is left without staff, since a pair needs a row above it. Hiring ends
// early when the applicants run out.
void hireStaff(GameWorld& world) {
    const std::vector<Ref<Staff>> applicants = world.progression->getOpenedStaffs(false, world);
    auto next = applicants.begin();
    for (int row = world.gameCenter->bottomRow;
         row < world.gameCenter->topRow && next != applicants.end(); row += 2, ++next) {
        const int id = (*next)->id;
        world.progression->buyNewItem(ItemType::Staff, id, true);
        world.aiManager->addPerson(ItemType::Staff, id, row, row + 1);
        Staff& staff = *world.aiManager->findStaff(id);
        // One point short of the need, but not below zero when nothing is needed.
        staff.repairExp = std::max(staff.getExpNeeded() - 1, 0);
    }
}

// As many fans as the next star asks for, and half as many again who are not won over yet.
void inviteVisitors(GameWorld& world, int stars) {
    // At the top star there is no further record to look up, so its own is used.
    const int nextStar = std::min(stars + 1, GameCenter::kTopStarLevel);
    const int fans = DBHelper::findDBData<UpgradeDBValue>(nextStar)->fans;
    for (const auto& record : getFirstRecords<ClientDBValue>(fans + fans / 2)) {
        Client* visitor = world.aiManager->activeClientWithId(record->id);
        // The count is read afresh for each visitor: of 30 invited for a goal of 20, the first 20
        // become fans and the other 10 do not.
        visitor->setIsFans(world.aiManager->getFansCount() < fans);
    }
    world.progression->isFansGoalMet = true;
}

} // namespace

Ref<GameWorld> createGrownWorld(const GameStage& stage) {
    Ref<GameWorld> world = GameWorld::create(SaveSlot::First);
    GameCenter& center = *world->gameCenter;
    setDate(*world->gameTime, stage.year, stage.month);
    center.setStarLevel(stage.stars);
    center.setMoney(stage.money);
    unlock(*world, stage);

    // Outward from the ground floor, which carries the others.
    for (int row = GameCenter::kGroundRow; row <= center.topRow; ++row) {
        buildFloor(*world, row);
    }
    for (int row = GameCenter::kGroundRow - 1; row >= center.bottomRow; --row) {
        buildFloor(*world, row);
    }
    placeMachines(*world);
    center.setIsOpen(true);
    hireStaff(*world);
    inviteVisitors(*world, stage.stars);
    return world;
}

} // namespace kelvaro
