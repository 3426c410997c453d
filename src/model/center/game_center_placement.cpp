/*
 * Builds, removes and moves objects on the center's grid. addCenterObject checks room and support,
 * then place fills the cells, adds the object to the scene and does the extra work of its kind;
 * takeOff undoes this. Forming combos for a new machine and redrawing the shell are left to the
 * callers of place, so that many objects can be placed before either is done. The grid's slots are
 * the source from which combos, door list and shell are derived, so they must change first.
 */
#include "model/center/game_center.h"

#include "data/db_helper.h"
#include "model/objects/action_object.h"

#include <algorithm>

namespace kelvaro {
namespace {

using Kind = CenterObject::Kind;

// A machine and a door exclude each other, and a stair shares its cell with anything.
bool fits(Kind kind, const CenterGrid& cell) {
    if (kind == Kind::Stair) {
        return !cell.hasStair();
    }
    // A Tool fits nowhere, so it cannot end up in the grid. A tile is also refused under a machine
    // or a door.
    return kind != Kind::Tool && !cell.hasEntry() && !cell.hasGame() &&
           !(kind == Kind::Hallway && cell.hasHallway());
}

// Null empties the slot.
void fillSlot(CenterGrid& cell, Kind kind, CenterObject* object) {
    // Doors and bridges share one slot, so code that must tell them apart asks the entry for its
    // kind. The casts rely on kind being the object's own.
    switch (kind) {
    case Kind::Hallway:
        cell.hallway = static_cast<Hallway*>(object);
        break;
    case Kind::Game:
        cell.game = static_cast<Game*>(object);
        break;
    case Kind::Stair:
        cell.stair = static_cast<Stair*>(object);
        break;
    case Kind::Entry:
    case Kind::Bridge:
        cell.entry = static_cast<Entry*>(object);
        break;
    default:
        break;
    }
}

// 300 plus the digits of row + 1 followed by those of the column.
int getMarkerTag(const Game& machine) {
    // Row 2 and column 5 give 300 + 30 + 5 = 335; row 2 and column 12 give 300 + 300 + 12 = 612.
    return 300 + (machine.row + 1) * (machine.col < 10 ? 10 : 100) + machine.col;
}

} // namespace

bool GameCenter::checkCenterObjectCanAdd(const CenterObject* object, int row, int col) const {
    return object && hasRoomFor(*object, row, col) && isSupported(*object, row, col);
}

bool GameCenter::hasRoomFor(const CenterObject& object, int row, int col) const {
    for (int i = 0; i < object.width; ++i) {
        // The cell is dereferenced only once isBuildable has accepted it. An object of width 3 at
        // column 5 needs columns 5, 6 and 7.
        if (!isBuildable(row, col + i) || !fits(object.getKind(), *getGrid(row, col + i))) {
            return false;
        }
    }
    return true;
}

bool GameCenter::isSupported(const CenterObject& object, int row, int col) const {
    // Both sides count from the first cell, however wide the object is.
    if (row == kGroundRow || cellIs(row, col - 1, &CenterGrid::isOccupied) ||
        cellIs(row, col + 1, &CenterGrid::isOccupied)) {
        return true;
    }
    // Rows above the ground rest on the row below them, and underground rows hang from the row
    // above them. One cell with a floor anywhere along the width is enough.
    const int rowTowardGround = row > kGroundRow ? row - 1 : row + 1;
    for (int i = 0; i < object.width; ++i) {
        if (cellIs(rowTowardGround, col + i, &CenterGrid::hasFloor)) {
            return true;
        }
    }
    return false;
}

// The check comes before anything is changed, so a refused object leaves the grid as it was. For a
// bridge it also ensures that the cell holds no door or machine when the removal below runs, which
// is why that removal can reach the stair or the tile.
bool GameCenter::addCenterObject(CenterObject* object, int row, int col) {
    if (!checkCenterObjectCanAdd(object, row, col)) {
        return false;
    }
    const Kind kind = object->getKind();
    if (kind == Kind::Bridge) {
        // It takes the place of the cell's stair, or else of its tile.
        removeCenterObject(row, col, true);
    }
    place(*object, row, col);
    if (kind == Kind::Game) {
        addGameComboToGame(static_cast<Game&>(*object));
    }
    drawTopFloorSide(kind == Kind::Stair);
    return true;
}

void GameCenter::place(CenterObject& object, int row, int col) {
    const Kind kind = object.getKind();
    // Set first, because getCellsUnder is handed nothing but the object.
    object.row = row;
    object.col = col;
    object.setPosition({col * kCellSize, row * kFloorHeight + kCellSize / 2});
    for (CenterGrid* cell : getCellsUnder(object)) {
        // Filled before the floor is tested: if the object is itself a tile, the test then finds a
        // floor and the nested call does not place yet another tile.
        fillSlot(*cell, kind, &object);
        if (!cell->hasFloor()) {
            place(*Hallway::create(), row, cell->col);
        }
    }
    // After its tiles, so that it is drawn over them and saved behind them.
    addChild(&object, kind == Kind::Stair ? StairZ : ObjectZ);
    hasUnderground = hasUnderground || row < kGroundRow;

    if (kind == Kind::Game) {
        auto& machine = static_cast<Game&>(object);
        games.emplace_back(&machine);
        addLevelUpMarker(machine);
    } else if (kind == Kind::Stair) {
        addUpperLayer(static_cast<Stair&>(object));
    } else if (kind != Kind::Hallway) {
        listEntryCells();
    }
}

// The marker hangs in markerLayer_, not under the machine, so it does not leave the scene with it;
// takeOff removes it separately. It starts hidden. For a machine three cells wide it is shifted by
// (3 - 1) / 2 = 1 cell, to the middle.
void GameCenter::addLevelUpMarker(Game& machine) {
    Sprite* marker =
        markerLayer_->addChild(Sprite::create("levelup.png"), 0, getMarkerTag(machine));
    marker->setPosition(machine.getPosition() + Point{(machine.width - 1) * kCellSize / 2, 0});
    marker->setVisible(false);
    marker->runAction(Action().moveBy(0.5f, {0, 5}).moveBy(0.5f, {0, -5}).repeatForever());
    machine.levelUpMarker = marker;
}

void GameCenter::listEntryCells() {
    // Rebuilt from the cells, so the entry slot must be filled or emptied before this runs.
    entryCells_.clear();
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(entryCells_),
                 [](const CenterGrid* cell) { return cell->hasEntry(); });
}

void GameCenter::takeOff(CenterObject& object) {
    const Kind kind = object.getKind();
    // This also keeps the object alive until the frame ends.
    object.detachFromParent();
    // The slots must be empty before the branches below, because the combo rebuild and the door
    // list read them. Tiles under a machine or stair have their own slot and stay.
    for (CenterGrid* cell : getCellsUnder(object)) {
        fillSlot(*cell, kind, nullptr);
    }

    if (kind == Kind::Game) {
        auto& machine = static_cast<Game&>(object);
        std::erase(games, &machine);
        // Clears the pointer as well, so that a machine placed again does not keep its old marker;
        // place gives it a new one.
        std::exchange(machine.levelUpMarker, nullptr)->removeFromParent();
        removeGameComboToGame(machine);
    } else if (kind == Kind::Stair) {
        removeUpperLayer(static_cast<Stair&>(object));
    } else if (kind != Kind::Hallway) {
        listEntryCells();
    }
}

// Removes the object for good. moveCenterObject calls takeOff alone, because it puts the same
// machine back.
void GameCenter::discard(CenterObject& object) {
    takeOff(object);
    object.removeFromParent();
}

// Takes at most one object per call, and the order of the branches decides which: a door, then a
// machine, a stair and last the tile. A cell with a machine on its tile thus needs two calls to
// become empty, the second with removeFloor set.
GameCenter::RemoveResult GameCenter::removeCenterObject(int row, int col, bool removeFloor,
                                                        RemoveChoice which) {
    const CenterGrid* cell = getGrid(row, col);
    if (!cell || !cell->isOccupied()) {
        return RemoveResult::Nothing;
    }
    if (cell->hasGame() && cell->hasStair() && which == RemoveChoice::Any) {
        // Nothing is touched, so the caller can ask again with a definite choice.
        return RemoveResult::Conflict;
    }

    if (cell->hasEntry() && (removeFloor || cell->entry->getKind() == Kind::Bridge)) {
        discard(*cell->entry);
        // The cell keeps a floor, and with it the support it gives to its neighbours.
        if (!cell->hasHallway()) {
            place(*Hallway::create(), row, col);
        }
    } else if (cell->hasEntry() && !cell->hasStair()) {
        // A plain door goes only when removeFloor is set. If a stair shares its cell, the stair is
        // dealt with below instead.
        return RemoveResult::OnlyDoor;
    } else if (cell->hasGame() && which != RemoveChoice::Stair) {
        // A queuing visitor and its machine hold each other.
        cell->game->clientQueue.clear();
        discard(*cell->game);
    } else if (cell->hasStair() && which != RemoveChoice::Machine) {
        discard(*cell->stair);
    } else if (!cell->hasHallway()) {
        return RemoveResult::Nothing;
    } else if (!removeFloor) {
        return RemoveResult::OnlyFloor;
    } else {
        discard(*cell->hallway);
    }
    drawTopFloorSide(false);
    return RemoveResult::Removed;
}

GameCenter::MoveResult GameCenter::moveCenterObject(Game* machine, int row, int col) {
    if (cellIs(row, col, &CenterGrid::hasEntry)) {
        return MoveResult::OntoDoor;
    }
    if (cellIs(row, col, &CenterGrid::hasGame)) {
        return MoveResult::OntoMachine;
    }
    // Asked while it still stands, so it cannot move onto any of its own cells.
    if (!checkCenterObjectCanAdd(machine, row, col) || !machine->isPlaced()) {
        // A null machine ends here too: the first test fails on it, so isPlaced is not called.
        return MoveResult::Refused;
    }
    takeOff(*machine);
    // Its tiles stay behind, and with them any support that it gave to its new place.
    addCenterObject(machine, row, col);
    return MoveResult::Moved;
}

bool GameCenter::expandCenterCol(bool toFourteen) {
    const auto moveDoorOutward = [this](int from, int step) {
        // removeFloor is set because a plain door would otherwise stay. Where the removal has left
        // a tile, the first of the two new ones is refused and the old one serves.
        removeCenterObject(kGroundRow, from, true);
        addCenterObject(Hallway::create(), kGroundRow, from);
        addCenterObject(Hallway::create(), kGroundRow, from + step);
        return addCenterObject(Entry::create(), kGroundRow, from + 2 * step);
    };
    // With toFourteen the left door goes from column 4 to column 2, leaving tiles at 4 and 3;
    // otherwise it goes from 2 to 0. The right door mirrors this, so the building gains four
    // columns.
    const int oldMargin = toFourteen ? 4 : 2;
    moveDoorOutward(oldMargin, -1);
    return moveDoorOutward(kCols - 1 - oldMargin, 1);
}

Ref<CenterObject> GameCenter::copyCenterObject(const CenterObject* object) {
    if (!object) {
        return nullptr;
    }
    switch (object->getKind()) {
    case Kind::Hallway:
        return Hallway::create();
    case Kind::Game:
        // Looked up again by id, so the copy gets the machine's type but not its plays, queue or
        // combos.
        return Game::create(DBHelper::findDBData<ArcadeGameDBValue>(object->id));
    case Kind::Stair: {
        const auto* stair = static_cast<const Stair*>(object);
        return Stair::create(stair->imageName, stair->width, stair->stairType,
                             stair->getDirection());
    }
    case Kind::Entry:
    case Kind::Bridge:
        return Entry::create();
    case Kind::Tool:
        return ActionObject::create(static_cast<const ActionObject*>(object)->buildAction);
    default:
        return nullptr;
    }
}

// Asks for a stair on each floor from the ground up to the one just below the object. For an
// object on the ground row or under it the loop does not run, and the answer is yes.
bool GameCenter::checkCenterObjectCanReach(const CenterObject* object) const {
    for (int row = kGroundRow; row < object->row; ++row) {
        const auto floor = getRowCells(row);
        if (std::none_of(floor.begin(), floor.end(),
                         [](const CenterGrid* cell) { return cell->hasStair(); })) {
            return false;
        }
    }
    return true;
}

int GameCenter::getLevelStairLimit(Stair::StairType type) const {
    constexpr int kAny = 0;
    struct Limit {
        int width, floors, stairs, escalators;
    };
    // The first line that matches holds.
    static constexpr Limit kLimits[] = {
        {10, 4, 2, 1},  {10, 6, 2, 1},    {10, 8, 3, 1},  {10, 10, 5, 3},   {10, kAny, 0, 0},
        {14, 10, 5, 3}, {14, kAny, 4, 2}, {18, 10, 5, 3}, {18, kAny, 5, 2}, {kAny, kAny, 2, 1},
    };
    // Both ends count: rows -1 to 8 make 10 floors.
    const int floors = topRow - bottomRow + 1;
    // The last line matches everything, so a limit is always found. Exact floor counts must stand
    // before the kAny line of their width: width 14 with 10 floors gives 5 stairs and 3
    // escalators, with 12 floors 4 and 2.
    const Limit* limit = std::find_if(std::begin(kLimits), std::end(kLimits), [&](const Limit& l) {
        return (l.width == kAny || l.width == centerWidth) &&
               (l.floors == kAny || l.floors == floors);
    });
    return type == Stair::StairType::Stair ? limit->stairs : limit->escalators;
}

int GameCenter::getLevelStairCount(Stair::StairType type, int row) const {
    const auto floor = getRowCells(row);
    return static_cast<int>(
        std::count_if(floor.begin(), floor.end(), [type](const CenterGrid* cell) {
            return cell->hasStair() && cell->stair->stairType == type;
        }));
}

} // namespace kelvaro
