/*
 * Checks a center in two forms: isSound judges a saved record before it is restored, and
 * findBreach examines a live center. The record checks compare plain values with their limits,
 * field by field. The live checks compare the three places that describe the same object: the
 * center's children, the slots of the cells, and the lists of machines and doors. They run in both
 * directions, from object to cell and from cell to object, so that an entry missing on either side
 * is found. None of them changes anything.
 */
#include "model/center/center_checks.h"

#include "model/center/game_center.h"
#include "model/value_checks.h"
#include "model/value_limits.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

using Kind = CenterObject::Kind;
using Breach = std::optional<std::string>;

// The states between Building1 and Open are accepted as one unbroken range, so the order of that
// enum matters here.
bool isSoundMachine(const CenterObjectSaveData& machine) {
    return isWithin(machine.state, static_cast<int>(Game::State::Building1),
                    static_cast<int>(Game::State::Open)) &&
           isDuration(machine.buildTimer) && isWithin(machine.level, 1, kHighestMachineLevel) &&
           isWithin(machine.maxPlays, 0, kMostPoints) &&
           isWithin(machine.playsLeft, 0, kMostPoints) &&
           isWithin(machine.feverThreshold, 0, kMostPoints) &&
           isWithin(machine.levelUpPoints, 0, kMostPoints) &&
           isWithin(machine.popular, 0, kMostPopularity) &&
           isWithin(machine.levelUpPlays, 0, kMostPlaysCounted) &&
           isWithin(machine.levelUpPlayCnt, 1, kMostPlaysCounted) &&
           isWithin(machine.playPrice, 0, GameCenter::kMostMoney) &&
           isWithin(machine.currentMaintain, 0, GameCenter::kMostMoney);
}

bool isSoundObject(const CenterObjectSaveData& object) {
    // The position is checked for every kind, before the fields that only some kinds use.
    if (!isWithin(object.row, 0, GameCenter::kRows - 1) ||
        !isWithin(object.col, 0, GameCenter::kCols - 1)) {
        return false;
    }
    switch (object.kind) {
    case Kind::Hallway:
        return true;
    case Kind::Game:
        return isSoundMachine(object);
    case Kind::Stair:
        return isAnyOf(object.direction, 0, 1) && isAnyOf(object.stairType, 0, 1);
    case Kind::Entry:
    case Kind::Bridge:
        return isDuration(object.useTimer);
    // Kind::None ends up here too, but isSound stops before the first such entry.
    default:
        return false;
    }
}

// The size must equal the fixed grid, while the area for building may only have one of the listed
// extents.
bool hasSoundExtent(const GameCenterSaveData& record) {
    return record.rows == GameCenter::kRows && record.cols == GameCenter::kCols &&
           isAnyOf(record.topRow, 5, 7, 9) &&
           isAnyOf(record.bottomRow, 0, GameCenter::kGroundRow) &&
           isAnyOf(record.centerWidth, 10, 14, 18);
}

bool hasSoundBooks(const GameCenterSaveData& record) {
    return isWithin(record.starLevel, 0, GameCenter::kTopStarLevel) &&
           record.money <= GameCenter::kMostMoney &&
           isWithin(record.fever, -kMostPoints, kMostPoints) &&
           std::min({record.monthlySales, record.monthlyExpenses, record.highIncome,
                     record.highExpense, record.highProfit, record.reports[0].year,
                     record.reports[1].year}) >= 0;
}

// False for a null cell, so a caller may pass what getGrid returns outside the grid.
bool isHeldBy(const CenterGrid* cell, const CenterObject* object) {
    return cell && (cell->hallway == object || cell->game == object || cell->stair == object ||
                    cell->entry == object);
}

Breach findBreachOf(const CenterObject& object, const GameCenter& center) {
    // Every cell under a wide object must hold it. An object that reaches past the last column
    // fails as well, because getGrid gives null there.
    for (int i = 0; i < object.width; ++i) {
        if (!isHeldBy(center.getGrid(object.row, object.col + i), &object)) {
            return "an object is missing from one of its cells";
        }
    }
    // A position outside the grid gives an empty optional, which differs from every Grid and so
    // counts as a breach.
    if (center.getGridForPosition(object.getPosition()) != Grid{object.row, object.col}) {
        return "an object is drawn away from its cell";
    }
    // Both a machine that is missing from the list and one that is listed twice are caught.
    if (object.getKind() == Kind::Game &&
        std::count(center.games.begin(), center.games.end(), &object) != 1) {
        return "a machine is not listed exactly once";
    }
    return std::nullopt;
}

Breach findBreachOf(const CenterGrid& cell, const GameCenter& center) {
    const CenterObject* slots[] = {cell.hallway, cell.game, cell.stair, cell.entry};
    for (const CenterObject* object : slots) {
        // For an object of width 2 at column 4, cells 4 and 5 give offsets 0 and 1 and pass, while
        // cell 6 gives 2 and fails. The parent is compared too, so that a slot cannot keep an
        // object that has left the center.
        if (object && (object->getParent() != &center || object->row != cell.row ||
                       !isWithin(cell.col - object->col, 0, object->width - 1))) {
            return "a cell holds an object that does not stand there";
        }
    }
    // A hallway or a door is itself a floor, so this can only concern a machine or a stair.
    if (cell.isOccupied() && !cell.hasFloor()) {
        return "something stands on no floor";
    }
    if (cell.hasGame() && cell.hasEntry()) {
        return "a machine stands in a doorway";
    }
    const auto& doors = center.getEntryCells();
    // A cell with a door must be listed once, and any other cell not at all.
    if (std::count(doors.begin(), doors.end(), &cell) != (cell.hasEntry() ? 1 : 0)) {
        return "the door list is out of date";
    }
    return std::nullopt;
}

std::string locate(const std::string& breach, int row, int col) {
    return fmt::format("{} at ({}, {})", breach, row, col);
}

} // namespace

bool isSound(const GameCenterSaveData& record) {
    // The first entry of kind None ends the list. Entries after it are not examined, and a record
    // without any objects passes this part.
    const auto end =
        std::find_if(record.objects.begin(), record.objects.end(),
                     [](const CenterObjectSaveData& entry) { return entry.kind == Kind::None; });
    return hasSoundExtent(record) && hasSoundBooks(record) &&
           std::all_of(record.objects.begin(), end, isSoundObject);
}

std::optional<std::string> findBreach(const GameCenter& center) {
    // Objects come first, then cells, then the machine list; only the first breach is reported,
    // with the row and column where it was found.
    for (const CenterObject* object : center.getCenterObjects()) {
        if (const Breach breach = findBreachOf(*object, center)) {
            return locate(*breach, object->row, object->col);
        }
    }
    for (const CenterGrid* cell : center.cells) {
        if (const Breach breach = findBreachOf(*cell, center)) {
            return locate(*breach, cell->row, cell->col);
        }
    }
    // The first loop finds children that are not listed; this one finds listed machines that are
    // no longer children.
    for (const Game* machine : center.games) {
        if (machine->getParent() != &center) {
            return locate("a listed machine is not in the center", machine->row, machine->col);
        }
    }
    return std::nullopt;
}

} // namespace kelvaro
