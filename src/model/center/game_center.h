#pragma once

#include "model/center/annual_report.h"
#include "model/center/center_grid.h"
#include "model/center/game_center_delegate.h"
#include "model/grid.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvaro {

class Progression;

/// The arcade building: a grid of cells with the objects that stand on them, and the books of the
/// business. Rows 0 and 1 are the basements. The people walk as its children.
class GameCenter : public Node, public CenterGridDelegate {
public:
    /// From 0 to `kTopStarLevel`.
    using StarLevel = int;

    /// What to take from a cell that holds both a machine and a stair.
    enum class RemoveChoice { Any = -1, Machine = 0, Stair = 1 };
    enum class RemoveResult { Nothing = 0, Removed = 1, Conflict = 2, OnlyFloor = 3, OnlyDoor = 4 };
    enum class MoveResult { Refused = 10, Moved = 11, OntoMachine = 12, OntoDoor = 13 };

    /// The grid of every game.
    static constexpr int kRows = 20;
    static constexpr int kCols = 18;
    static constexpr int kGroundRow = 2;
    static constexpr int kMostMoney = 999'999'999;
    static constexpr int kFullFever = 100;
    static constexpr StarLevel kTopStarLevel = 5;

    /// Empty and open. Both take the registry that is current, and keep it.
    static Ref<GameCenter> create(int rowCount = kRows, int colCount = kCols);
    /// From a record that `isSound`.
    static Ref<GameCenter> create(const GameCenterSaveData& record);

    GameCenter(int rowCount, int colCount);
    ~GameCenter() override;

    std::unique_ptr<GameCenterSaveData> getDataStruct() const;
    /// The world calls it in every frame, whether the center is open or closed.
    void update(float dt) override;

    void setGameCenterDelegate(GameCenterDelegate* delegate) { gameCenterDelegate_ = delegate; }
    void setGridMenuDelegate(GameCenterGridMenuDelegate* delegate) { gridMenuDelegate_ = delegate; }

    /// Null outside the grid.
    CenterGrid* getGrid(int row, int col) const {
        const bool isInside = row >= 0 && row < rows && col >= 0 && col < cols;
        return isInside ? cells[row * cols + col].get() : nullptr;
    }
    /// The cell's bottom-left corner; the zero point outside the grid.
    Point getGridPosition(int row, int col) const;
    std::optional<Grid> getGridForPosition(Point position) const;
    /// Rows plus columns between the two; -1 when either is missing or outside the grid.
    int getDistance(const Node* person, const CenterObject* object) const;
    /// The first or the last column that can be built on.
    int getColLimit(bool left) const;
    /// How much visitors favour the machines of a row.
    static int getLvWeight(int row);

    /// The cells that hold a door or the bridge, in cell order; always up to date.
    const std::vector<CenterGrid*>& getEntryCells() const { return entryCells_; }
    /// At random; null when there is none.
    Entry* getAnyEntry() const;
    /// In child order.
    std::vector<Ref<CenterObject>> getCenterObjects() const;
    /// The highest row in use.
    int getCenterLevel() const;
    /// Floors in use from the ground floor up, and below it.
    int getCenterUpLevelCount() const;
    int getCenterDownLevelCount() const;
    int getGameCount() const { return static_cast<int>(games.size()); }
    bool checkGameExist(int id) const;
    bool checkComboInCenter(const GameCombo* combo) const;
    bool getIsHasBridge() const;

    void openBuildMode(GameCenterGridMenuDelegate* delegate, bool isStair);
    void closeBuildMode();
    bool getIsBuildMode() const { return isBuildMode_; }
    void centerGridClickedCallback(CenterGrid* cell) override;

    /// Asking changes nothing, and neither does a placement that is refused.
    bool checkCenterObjectCanAdd(const CenterObject* object, int row, int col) const;
    bool addCenterObject(CenterObject* object, int row, int col);
    RemoveResult removeCenterObject(int row, int col, bool removeFloor,
                                    RemoveChoice which = RemoveChoice::Any);
    MoveResult moveCenterObject(Game* machine, int row, int col);
    /// Moves the ground floor's end doors outward, once `centerWidth` has been raised.
    bool expandCenterCol(bool toFourteen);
    /// A fresh object for building the same thing again.
    static Ref<CenterObject> copyCenterObject(const CenterObject* object);
    /// Whether every floor from the ground floor up to the object's has a stair.
    bool checkCenterObjectCanReach(const CenterObject* object) const;
    /// How many of the type one floor may have, and how many a floor has.
    int getLevelStairLimit(Stair::StairType type) const;
    int getLevelStairCount(Stair::StairType type, int row) const;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    StarLevel getStarLevel() const { return starLevel_; }
    void setStarLevel(StarLevel level);
    bool getIsOpen() const { return isOpen_; }
    /// Opening refills and opens every machine; closing closes them.
    void setIsOpen(bool open);

    int getMoney() const { return money_; }
    void setMoney(int money) { money_ = money; }
    /// A counted amount also goes into the month's sales or expenses.
    void addMoney(int amount, bool counted);
    /// Counted. A cost comes from a table, and may be any int.
    void spend(int cost);
    int getMonthlySales() const { return monthlySales_; }
    void setMonthlySales(int sales) { monthlySales_ = sales; }
    int getMonthlyExpenses() const { return monthlyExpenses_; }
    void setMonthlyExpenses(int expenses) { monthlyExpenses_ = expenses; }
    int getMonthlyProfit() const { return monthlySales_ - monthlyExpenses_; }
    int getTotalMaintainCost() const;
    void deductMaintainCost();

    /// Each setter keeps the value only when it beats the record so far.
    int getHighIncome() const { return highIncome_; }
    void setHighIncome(int income);
    int getHighExpense() const { return highExpense_; }
    void setHighExpense(int expense);
    int getHighProfit() const { return highProfit_; }
    void setHighProfit(int profit);

    void saveProfitToReport(int amount, int year, int month);
    /// This year's report becomes last year's.
    void addNewReport();

    int getFever() const { return fever_; }
    void setFever(int fever) { fever_ = fever; }
    /// In fever mode the gauge can only fall.
    void addFever(int amount);
    bool getIsFever() const { return isFever_; }
    void setIsFever(bool isFever) { isFever_ = isFever; }

    /// Pauses or resumes the bobbing of the level-up markers.
    void setLevelUpAction(bool pause);
    void pauseDoorAction() { setDoorsPaused(true); }
    void resumeDoorAction() { setDoorsPaused(false); }

    const int rows;
    const int cols;
    /// The area that can be built on; its columns are centred in the grid.
    int topRow = 5;
    int bottomRow = kGroundRow;
    int centerWidth = 10;
    /// While set, an animation that a person starts is paused at once.
    bool isScenePaused = false;
    /// Something has been built in a basement.
    bool hasUnderground = false;
    /// Row by row.
    std::vector<Ref<CenterGrid>> cells;
    /// In placing order.
    std::vector<Ref<Game>> games;
    /// Last year's, then this year's.
    std::vector<Ref<AnnualReport>> reports;
    Grid selectedGrid;

private:
    using CellTest = bool (CenterGrid::*)() const;

    enum Depth { ObjectZ = 10, CellZ = 30, StairZ = 35, UpperLayerZ = 2000, MarkerZ = 3000 };

    /// False outside the grid.
    bool cellIs(int row, int col, CellTest test) const;
    std::span<const Ref<CenterGrid>> getRowCells(int row) const;
    std::span<const Ref<CenterGrid>> getCellsUnder(const CenterObject& object) const;
    bool isFloorInUse(int row) const;
    bool isBuildable(int row, int col) const;
    void updateHints(bool isStair);
    bool isHintedAt(const CenterGrid& cell, bool isStair) const;

    bool hasRoomFor(const CenterObject& object, int row, int col) const;
    bool isSupported(const CenterObject& object, int row, int col) const;
    /// These two know no rules, form no combos and leave the shell as it is.
    void place(CenterObject& object, int row, int col);
    void takeOff(CenterObject& object);
    void discard(CenterObject& object);
    void listEntryCells();
    void addLevelUpMarker(Game& machine);

    void addGameComboToGame(Game& machine);
    /// For a machine that has just left its cells.
    void removeGameComboToGame(Game& machine);
    /// Makes the floor's combos those that its machines form, and reports none.
    void reformCombos(int row, const std::vector<Ref<GameCombo>>& opened);

    void drawTopFloorSide(bool isStair);
    void drawShellAround(const CenterGrid& cell);
    void addUpperLayer(Stair& stair);
    void removeUpperLayer(Stair& stair);

    void restore(const GameCenterSaveData& record);
    void restoreObjects(const GameCenterSaveData& record);
    void setGames(bool open);
    void reportOn(Game& machine);
    void checkFever();
    void setDoorsPaused(bool paused);

    Ref<Progression> progression_;
    GameCenterDelegate* gameCenterDelegate_ = nullptr;
    GameCenterGridMenuDelegate* gridMenuDelegate_ = nullptr;
    Node* shellBatch_ = nullptr;
    Node* markerLayer_ = nullptr;
    std::vector<CenterGrid*> entryCells_;

    std::string name_ = "Zundora Center";
    StarLevel starLevel_ = 0;
    int money_ = 500'000;
    int monthlySales_ = 0;
    int monthlyExpenses_ = 0;
    int highIncome_ = 0;
    int highExpense_ = 0;
    int highProfit_ = 0;
    int fever_ = 0;
    bool isFever_ = false;
    bool isOpen_ = true;
    bool isBuildMode_ = false;
};

} // namespace kelvaro
