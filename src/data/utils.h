#pragma once

#include "data/save_records.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class GameCenter;
class Staff;

/// The best finished game.
struct HighScoreRecord {
    CenterName name;
    std::int32_t money = 0;
    std::int32_t fans = 0;
    std::int32_t highIncome = 0;
    std::int32_t highExpense = 0;
    std::int32_t highProfit = 0;
};
static_assert(sizeof(HighScoreRecord) == 72 && offsetof(HighScoreRecord, money) == 52);

/// The combos and recipes that any game has added to the two books.
using OpenedItems = std::vector<DBValueSaveData>;

/// Small helpers, and the three files that outlive a game. Every writer returns whether it wrote.
class Utils {
public:
    static constexpr std::string_view kStaffSaveFile = "staffSave.dat";

    static float winW();
    static float winH();

    /// From `low` to `high`, both included. The generator is never seeded.
    static int getRandNum(int low, int high);
    /// In steps of a tenth, both ends included.
    static float getRandFloatNum(float low, float high);

    /// "-$1,500"; shortened, "-$1K".
    static std::string getFormatMoneyStr(int amount, bool shorten = false);
    /// "B2", "B1", "F.1" and so on, for a row of the grid.
    static std::string getCenterObjLevel(int row);
    /// From a dialog's artwork, y downward, to its content layer.
    static constexpr Point getPosInDialog(float x, float y) { return {x - 244, 171 - y}; }

    static bool checkFileIsExist(std::string_view name);

    static std::optional<HighScoreRecord> loadHighestRecord();
    /// Writes only a record whose money beats the stored one.
    static bool saveHighestRecord(const HighScoreRecord& record);

    static OpenedItems loadOpenedItem();
    static bool saveOpenedItem(const OpenedItems& items);
    static bool checkOpenedItem(const OpenedItems& items, ItemType type, int id);
    /// Does nothing when the entry is there already.
    static void addOpenedItem(OpenedItems& items, ItemType type, int id);

    /// The carry-over file holds the first 30.
    static bool saveStaffAbilities(std::span<const StaffAbilityData> staff);
    /// That staff member's first record in the carry-over file; one with an unknown post is none.
    static std::optional<StaffAbilityData> loadStaffAbilities(int id);
    /// The staff member as the carry-over file holds it, or null. Defined with the model.
    static Ref<Staff> loadLastClearSave(int id, GameCenter* center);
};

} // namespace kelvaro
