/*
 * Keeps the list of database items with their opened, new, developed and bought marks, and answers
 * what the player may use or has yet to look at. A registry starts from the tables or from a saved
 * record, and either way becomes the current one that `getInstance` returns. The open and buy
 * methods change marks on existing entries, so an id that is not in the list has no effect.
 */
#include "data/progression.h"

#include <algorithm>
#include <iterator>

namespace kelvaro {
namespace {

template <class Value, class IsOpened>
void addItems(std::vector<DBValueSaveData>& items, ItemType type, bool isNew, IsOpened isOpened) {
    for (const Value* record : DBHelper::getTable<Value>()) {
        items.push_back(
            {.type = type, .id = record->id, .isNew = isNew, .opened = isOpened(record)});
    }
}

} // namespace

Ref<Progression> Progression::create() {
    // Staff and investments with star level 0 are open from the start; the others wait for
    // `openStaff` and `openInvestment`.
    const auto needsNoStar = [](const auto* record) { return record->starLevel == 0; };
    const auto isOpened = [](const auto* record) { return record->opened != 0; };

    auto registry = makeRef<Progression>();
    auto& list = registry->items;
    addItems<StaffDBValue>(list, ItemType::Staff, true, needsNoStar);
    addItems<ArcadeGameDBValue>(list, ItemType::Game, true, isOpened);
    addItems<ClientDBValue>(list, ItemType::Client, false, isOpened);
    addItems<InvestmentDBValue>(list, ItemType::Investment, true, needsNoStar);
    addItems<GameComboDBValue>(list, ItemType::Combo, true, [](const auto*) { return true; });
    addItems<EventDBValue>(list, ItemType::Event, false, [](const auto*) { return false; });
    // This does not keep the registry alive, so the caller has to hold the returned reference.
    _progression = registry;
    return registry;
}

Ref<Progression> Progression::create(const ProgressionSaveData& record) {
    auto registry = makeRef<Progression>();
    // Copies just the state part of the object; the items follow separately.
    static_cast<ProgressionState&>(*registry) = record.state;
    // Id 0 marks an unused place in the fixed-size record, which must not become an item.
    std::copy_if(record.items.begin(), record.items.end(), std::back_inserter(registry->items),
                 [](const DBValueSaveData& item) { return item.id != 0; });
    _progression = registry;
    return registry;
}

Ref<Progression> Progression::getInstance() {
    // Without a living registry this makes a fresh one from the tables. If the caller lets go of
    // it, its marks are lost and the next call starts over.
    return _progression ? Ref<Progression>(_progression) : create();
}

Progression::~Progression() {
    // A replaced registry may be released after its successor was set, and must then leave the
    // successor in place.
    if (_progression == this) {
        clearInstance();
    }
}

ProgressionSaveData Progression::getDataStruct() const {
    ProgressionSaveData record{.state = *this};
    // Items that do not fit in the record are left out of the save.
    std::copy_n(items.begin(), std::min(items.size(), record.items.size()), record.items.begin());
    return record;
}

const DBValueSaveData* Progression::getItem(ItemType type, int id) const {
    const auto found = std::find_if(items.begin(), items.end(), [&](const DBValueSaveData& item) {
        return item.type == type && item.id == id;
    });
    // Points into the vector, so it must not be kept across anything that adds items.
    return found != items.end() ? &*found : nullptr;
}

DBValueSaveData* Progression::findItem(ItemType type, int id) {
    // The cast is sound because this method is not const, so the items it reaches are not const
    // either.
    return const_cast<DBValueSaveData*>(getItem(type, id));
}

void Progression::openNewItem(ItemType type, int id, bool developed) {
    if (DBValueSaveData* item = findItem(type, id)) {
        item->opened = true;
        // Overwritten on each call, also for an item that was open before.
        item->developed = developed;
    }
}

void Progression::buyNewItem(ItemType type, int id, bool bought) {
    if (DBValueSaveData* item = findItem(type, id)) {
        item->opened = true;
        item->bought = bought;
        // Cleared even when `bought` is false, so the item no longer counts in `hasNewOffer`.
        item->isNew = false;
    }
}

void Progression::openInvestment(int starLevel) {
    for (const InvestmentDBValue* record : DBHelper::getTable<InvestmentDBValue>()) {
        const DBValueSaveData* prerequisite = getItem(ItemType::Investment, record->prerequisiteId);
        // A prerequisite that is not in the list counts as met. At star level 3, a record of level
        // 2 still stays closed while its listed prerequisite is unbought, and opens at the next
        // call after the purchase.
        if (record->starLevel <= starLevel && (!prerequisite || prerequisite->bought)) {
            openNewItem(ItemType::Investment, record->id);
        }
    }
}

void Progression::openStaff(int starLevel) {
    for (const StaffDBValue* record : DBHelper::getTable<StaffDBValue>()) {
        // The special value is tested apart, so that it is not compared as if it were a real
        // level.
        if (record->starLevel != StaffData::kNeverByStarLevel && record->starLevel <= starLevel) {
            openNewItem(ItemType::Staff, record->id);
        }
    }
}

std::vector<Ref<Investment>> Progression::getOpenedInvestment(bool bought) const {
    std::vector<Ref<Investment>> investments;
    for (const DBValueSaveData& item : items) {
        if (item.type == ItemType::Investment && item.opened && (item.bought != 0) == bought) {
            // An id from a save may be absent from the table; it gives null and is skipped.
            if (auto investment = getInvestment(item.id)) {
                investments.push_back(investment);
            }
        }
    }
    return investments;
}

std::vector<Ref<GameCombo>> Progression::getOpenedCombos() const {
    std::vector<Ref<GameCombo>> combos;
    for (const DBValueSaveData& item : items) {
        if (item.type == ItemType::Combo && item.opened) {
            if (auto combo = GameCombo::create(DBHelper::findDBData<GameComboDBValue>(item.id))) {
                combos.push_back(combo);
            }
        }
    }
    return combos;
}

Ref<Investment> Progression::getInvestment(int id) {
    // Makes a new object on each call, so two results for one investment must be compared by id,
    // not by pointer.
    return Investment::create(DBHelper::findDBData<InvestmentDBValue>(id));
}

bool Progression::checkGameIsDeveloped(int id) const {
    const DBValueSaveData* item = getItem(ItemType::Game, id);
    // Goes by the `opened` mark, not by `developed`, so a game that is open from the start counts
    // too.
    return item && item->opened;
}

bool Progression::hasNewOffer(ItemType type) const {
    return std::any_of(items.begin(), items.end(), [type](const DBValueSaveData& item) {
        return item.type == type && item.isNew && item.opened && !item.bought;
    });
}

bool Progression::checkHasNewBuild() const {
    // The bridge counts until it is built, the escalator just until it has been seen.
    return hasNewOffer(ItemType::Game) || (isBridgeOpened && !isBridgeBuilt) ||
           (isEscalatorOpened && !isEscalatorSeen);
}

bool Progression::checkHasNewStaff() const {
    return hasNewOffer(ItemType::Staff);
}

bool Progression::checkHasNewInvest() const {
    return hasNewOffer(ItemType::Investment);
}

bool Progression::checkStaffIsNew(int id) const {
    const DBValueSaveData* item = getItem(ItemType::Staff, id);
    // Unlike `hasNewOffer`, this also holds for staff who are not open yet.
    return item && item->isNew;
}

bool Progression::checkHasNewManage() const {
    // A new upgrade counts once its menu is open; the other two need no such condition.
    return hasNewHireStaff || hasNewChangeJob || (hasNewUpgrade && isUpgradeMenuOpened);
}

} // namespace kelvaro
