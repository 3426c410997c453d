/*
 * Builds the grid of cells, runs the center frame by frame, and answers questions about places and
 * floors. The constructor fills `cells` row by row, and getGrid, getRowCells and everything built
 * on them rely on that order. In each frame, update moves doors and machines only while the center
 * is open, but reports on machines and checks the fever in any case. In build mode, the cells are
 * tinted as hints and their taps come back through centerGridClickedCallback to the menu's
 * delegate.
 */
#include "model/center/game_center.h"

#include "data/progression.h"
#include "data/utils.h"

#include <algorithm>
#include <cstdlib>

namespace kelvaro {
namespace {

// Shifted left by half a cell, so that the middle of column 0 lies at x 0.
constexpr Point kGridOrigin{-kCellSize / 2, 0};
constexpr Point kCellLayerOffset{-0.5f, -1.5f};
constexpr Color kHintGreen{0, 255, 0};

} // namespace

Ref<GameCenter> GameCenter::create(int rowCount, int colCount) {
    return makeRef<GameCenter>(rowCount, colCount);
}

GameCenter::GameCenter(int rowCount, int colCount)
    : rows(rowCount), cols(colCount), reports{AnnualReport::create(), AnnualReport::create()},
      progression_(Progression::getInstance()) {
    shellBatch_ = addChild(Node::create());
    markerLayer_ = addChild(Node::create(), MarkerZ);

    Node* cellLayer = addChild(Node::create(), CellZ);
    cellLayer->setPosition(kCellLayerOffset);
    // With 18 columns, index 20 is row 1, column 2; getGrid computes the same index back from row
    // and column.
    for (int i = 0; i < rows * cols; ++i) {
        CenterGrid* cell = cellLayer->addChild(CenterGrid::create(i / cols, i % cols));
        // The cell must be in the list before it is positioned, because getGridPosition looks it
        // up through getGrid.
        cells.emplace_back(cell);
        cell->setPosition(getGridPosition(cell->row, cell->col));
        cell->setDelegate(this);
    }
}

GameCenter::~GameCenter() {
    // A queuing visitor and its machine hold each other.
    for (Game* machine : games) {
        // Emptying the queue breaks that cycle; otherwise the two would keep each other alive
        // after the center is gone.
        machine->clientQueue.clear();
    }
}

void GameCenter::update(float dt) {
    if (isOpen_) {
        for (const CenterGrid* cell : entryCells_) {
            cell->entry->update(dt);
        }
    }
    for (Game* machine : games) {
        if (isOpen_) {
            machine->update(dt);
        }
        // Outside the test for being open, so markers and messages stay current while the center
        // is closed.
        reportOn(*machine);
    }
    checkFever();
}

// The repair message comes once for all machines, as its flag is kept in the progression. The
// level-up callback, in contrast, is repeated in every frame for as long as the machine can level
// up.
void GameCenter::reportOn(Game& machine) {
    if (machine.playsLeft <= 0 && !progression_->isRepairMsgShown) {
        if (gameCenterDelegate_) {
            gameCenterDelegate_->centerGameFirstNeedRepairCallback(&machine);
        }
        progression_->isRepairMsgShown = true;
    }
    machine.levelUpMarker->setVisible(machine.canLevelUp);
    if (machine.canLevelUp && gameCenterDelegate_) {
        gameCenterDelegate_->centerGameCanLevelUpCallback(&machine);
    }
}

void GameCenter::setLevelUpAction(bool pause) {
    for (Node* marker : markerLayer_->getChildren()) {
        marker->setPaused(pause);
    }
}

void GameCenter::setDoorsPaused(bool paused) {
    for (const CenterGrid* cell : entryCells_) {
        cell->entry->picture->setPaused(paused);
    }
}

// Row 2, column 3 lies 2.5 cells to the right of x 0 and 2 floors up.
Point GameCenter::getGridPosition(int row, int col) const {
    return getGrid(row, col) ? kGridOrigin + Point{col * kCellSize, row * kFloorHeight} : Point{};
}

std::optional<Grid> GameCenter::getGridForPosition(Point position) const {
    const Point offset = position - kGridOrigin;
    const float row = offset.y / kFloorHeight;
    const float col = offset.x / kCellSize;
    // Tested before the conversion to int, which cuts toward zero and would turn a row of -0.4
    // into row 0.
    if (row >= 0 && row < rows && col >= 0 && col < cols) {
        return Grid{static_cast<int>(row), static_cast<int>(col)};
    }
    return std::nullopt;
}

int GameCenter::getDistance(const Node* person, const CenterObject* object) const {
    if (!person || !object) {
        return -1;
    }
    const auto from = getGridForPosition(person->getPosition());
    const auto to = getGridForPosition(object->getPosition());
    // From row 2, column 3 to row 4, column 8 the distance is 2 + 5 = 7.
    return from && to ? std::abs(from->row - to->row) + std::abs(from->col - to->col) : -1;
}

// A width of 10 leaves a margin of 4 and gives columns 4 to 13; 14 gives 2 to 15, and 18 gives 0
// to 17. For any other width both limits are 0.
int GameCenter::getColLimit(bool left) const {
    if (centerWidth != 10 && centerWidth != 14 && centerWidth != kCols) {
        return 0;
    }
    const int margin = (kCols - centerWidth) / 2;
    return left ? margin : kCols - 1 - margin;
}

// The basements weigh 40 for row 0 and 20 for row 1. From the ground floor up the weight starts at
// 5 and grows by 5 a row, so row 4 has 15.
int GameCenter::getLvWeight(int row) {
    if (row < 0) {
        return -1;
    }
    return row < kGroundRow ? 20 * (kGroundRow - row) : 5 * (row - 1);
}

// The bounds are checked here, so callers may ask about neighbours beyond the edge.
bool GameCenter::cellIs(int row, int col, CellTest test) const {
    const CenterGrid* cell = getGrid(row, col);
    return cell && (cell->*test)();
}

std::span<const Ref<CenterGrid>> GameCenter::getRowCells(int row) const {
    if (!getGrid(row, 0)) {
        return {};
    }
    return std::span(cells).subspan(row * cols, cols);
}

// The object must stand inside the grid with its whole width, because subspan does not check its
// limits.
std::span<const Ref<CenterGrid>> GameCenter::getCellsUnder(const CenterObject& object) const {
    return getRowCells(object.row).subspan(object.col, object.width);
}

// A row outside the grid has no cells and so counts as unused.
bool GameCenter::isFloorInUse(int row) const {
    const auto floor = getRowCells(row);
    return std::any_of(floor.begin(), floor.end(),
                       [](const CenterGrid* cell) { return cell->isOccupied(); });
}

bool GameCenter::isBuildable(int row, int col) const {
    return getGrid(row, col) && row >= bottomRow && row <= topRow && col >= getColLimit(true) &&
           col <= getColLimit(false);
}

Entry* GameCenter::getAnyEntry() const {
    // Without this the upper bound for the random index would be -1.
    if (entryCells_.empty()) {
        return nullptr;
    }
    return entryCells_[Utils::getRandNum(0, static_cast<int>(entryCells_.size()) - 1)]->entry;
}

std::vector<Ref<CenterObject>> GameCenter::getCenterObjects() const {
    std::vector<Ref<CenterObject>> objects;
    for (Node* child : getChildren()) {
        // The layers and the people are children as well, and the cast sorts them out.
        if (auto* object = dynamic_cast<CenterObject*>(child)) {
            objects.emplace_back(object);
        }
    }
    return objects;
}

// Searches from the top down. An empty center gives 0, as row 0 is never tested.
int GameCenter::getCenterLevel() const {
    int row = rows - 1;
    while (row > 0 && !isFloorInUse(row)) {
        --row;
    }
    return row;
}

int GameCenter::getCenterUpLevelCount() const {
    // When row 4 is the highest in use, rows 2, 3 and 4 make 3 floors. The lower bound of 1 gives
    // 0 when only basements are in use.
    return std::max(1, getCenterLevel()) - 1;
}

// Counts from the lowest row in use, so a used row 0 gives 2 even if row 1 is empty.
int GameCenter::getCenterDownLevelCount() const {
    int row = 0;
    while (row < kGroundRow && !isFloorInUse(row)) {
        ++row;
    }
    return kGroundRow - row;
}

bool GameCenter::checkGameExist(int id) const {
    return std::any_of(games.begin(), games.end(),
                       [id](const Game* machine) { return machine->id == id; });
}

bool GameCenter::getIsHasBridge() const {
    return std::any_of(entryCells_.begin(), entryCells_.end(), [](const CenterGrid* cell) {
        // Listed cells hold a door or the bridge, so the entry is not tested for null.
        return cell->entry->getKind() == CenterObject::Kind::Bridge;
    });
}

// The first tap on a cell selects it, and another tap on the same cell counts as the second step.
// The selection is stored after the first callback, which therefore still sees the previous one.
void GameCenter::centerGridClickedCallback(CenterGrid* cell) {
    if (cell->row == selectedGrid.row && cell->col == selectedGrid.col) {
        if (gridMenuDelegate_) {
            gridMenuDelegate_->menuGridSelected2Callback(cell);
        }
        return;
    }
    if (gridMenuDelegate_) {
        gridMenuDelegate_->menuGridSelected1Callback(cell);
    }
    selectedGrid = {cell->row, cell->col};
}

void GameCenter::openBuildMode(GameCenterGridMenuDelegate* delegate, bool isStair) {
    gridMenuDelegate_ = delegate;
    updateHints(isStair);
    isBuildMode_ = true;
}

void GameCenter::closeBuildMode() {
    for (CenterGrid* cell : cells) {
        cell->stopAllActions();
        cell->setMode(CenterGrid::GridMode::Hidden);
    }
    isBuildMode_ = false;
}

void GameCenter::updateHints(bool isStair) {
    for (CenterGrid* cell : cells) {
        // Cells outside the area for building keep the mode they have.
        if (isBuildable(cell->row, cell->col)) {
            cell->setMode(CenterGrid::GridMode::Shown);
            cell->setColor(isHintedAt(*cell, isStair) ? kHintGreen : kWhite);
        }
    }
}

// Only a hint: it does not know the width of what is being built.
bool GameCenter::isHintedAt(const CenterGrid& cell, bool isStair) const {
    if (isStair && cell.hasStair()) {
        return false;
    }
    // A stair may share its cell with a machine or a door; a second machine may not.
    if (cell.hasEntry() || cell.hasGame()) {
        return isStair;
    }
    // The supporting floor lies on the side of the ground floor: below for row 5, which looks at
    // row 4, and above for row 1, which looks at row 2.
    const int rowTowardGround = cell.row > kGroundRow ? cell.row - 1 : cell.row + 1;
    // The ground floor needs no support. Elsewhere a floor toward the ground or directly beside
    // the cell is enough.
    return cell.row == kGroundRow || cellIs(rowTowardGround, cell.col, &CenterGrid::hasFloor) ||
           cellIs(cell.row, cell.col - 1, &CenterGrid::hasFloor) ||
           cellIs(cell.row, cell.col + 1, &CenterGrid::hasFloor);
}

} // namespace kelvaro
