/*
 * Turns the center into a save record and back. Loading makes an empty center of the recorded
 * size, restores its figures, then places the objects, and only then works out combos and draws
 * the shell, since both are read from the finished grid. What is written by getDataStruct and read
 * by restore must stay in step, including the order of the two reports.
 */
#include "model/center/game_center.h"

#include "data/progression.h"
#include "model/objects/bridge.h"

#include <algorithm>

namespace kelvaro {
namespace {

using Kind = CenterObject::Kind;

// Also marks the end of the saved list: restoreObjects stops at the first kind refused here.
bool isPlaceable(Kind kind) {
    return kind == Kind::Hallway || kind == Kind::Game || kind == Kind::Stair ||
           kind == Kind::Entry || kind == Kind::Bridge;
}

// Empty for a machine whose type is no longer in the table.
Ref<CenterObject> restoreObject(const CenterObjectSaveData& record) {
    switch (record.kind) {
    case Kind::Hallway:
        return Hallway::create(record);
    case Kind::Game:
        return Game::create(record);
    case Kind::Stair:
        return Stair::create(record);
    case Kind::Entry:
        return Entry::create(record);
    case Kind::Bridge:
        return Bridge::create(record);
    default:
        return nullptr;
    }
}

} // namespace

Ref<GameCenter> GameCenter::create(const GameCenterSaveData& record) {
    Ref<GameCenter> center = create(record.rows, record.cols);
    center->restore(record);
    return center;
}

std::unique_ptr<GameCenterSaveData> GameCenter::getDataStruct() const {
    auto record = std::make_unique<GameCenterSaveData>();
    record->name = name_;
    record->rows = rows;
    record->cols = cols;
    record->topRow = topRow;
    record->bottomRow = bottomRow;
    record->centerWidth = centerWidth;
    record->starLevel = starLevel_;
    record->money = money_;
    record->fever = fever_;
    record->monthlySales = monthlySales_;
    record->monthlyExpenses = monthlyExpenses_;
    record->isOpen = isOpen_;
    // The newer report must stay last, because saveProfitToReport writes to the back.
    record->reports = {reports.front()->getDataStruct(), reports.back()->getDataStruct()};
    record->highIncome = highIncome_;
    record->highExpense = highExpense_;
    record->highProfit = highProfit_;

    const std::vector<Ref<CenterObject>> objects = getCenterObjects();
    // Bounded by both sizes, so that writing does not run past the record's slots.
    for (std::size_t i = 0; i < std::min(objects.size(), record->objects.size()); ++i) {
        record->objects[i] = objects[i]->getDataStruct();
    }
    return record;
}

void GameCenter::restore(const GameCenterSaveData& record) {
    name_ = record.name.str();
    topRow = record.topRow;
    bottomRow = record.bottomRow;
    centerWidth = record.centerWidth;
    // Set directly, not through setStarLevel and addMoney, so that loading calls no delegate and
    // books no sales.
    starLevel_ = record.starLevel;
    money_ = record.money;
    fever_ = record.fever;
    monthlySales_ = record.monthlySales;
    monthlyExpenses_ = record.monthlyExpenses;
    isOpen_ = record.isOpen != 0;
    reports = {AnnualReport::create(record.reports[0]), AnnualReport::create(record.reports[1])};
    highIncome_ = record.highIncome;
    highExpense_ = record.highExpense;
    highProfit_ = record.highProfit;

    restoreObjects(record);
    // place forms no combos, so they are worked out once per floor after the last machine stands.
    // reformCombos, unlike addGameComboToGame, announces nothing.
    const std::vector<Ref<GameCombo>> opened = progression_->getOpenedCombos();
    for (int row = bottomRow; row <= topRow; ++row) {
        reformCombos(row, opened);
    }
    drawTopFloorSide(false);
}

void GameCenter::restoreObjects(const GameCenterSaveData& record) {
    for (const CenterObjectSaveData& saved : record.objects) {
        if (!isPlaceable(saved.kind)) {
            return;
        }
        // Support is not asked for: what gives it may come later in the list.
        const Ref<CenterObject> object = restoreObject(saved);
        // An object that cannot be restored or has no room is skipped, and the rest still loads.
        // If a machine comes before its tile, place lays one for it and the saved tile is then
        // refused here.
        if (object && hasRoomFor(*object, saved.row, saved.col)) {
            place(*object, saved.row, saved.col);
        }
    }
}

} // namespace kelvaro
