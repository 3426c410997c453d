/*
 * Reads and writes three fixed-size records: the highest score, the opened combos and recipes, and
 * the abilities of staff. A missing record loads as an empty optional or an empty list, and the
 * savers return a bool. Opened items live in a list that the caller owns: it is loaded, extended
 * through `addOpenedItem` and takes effect on disk once `saveOpenedItem` is called.
 */
#include "data/db_helper.h"
#include "data/record_file.h"
#include "data/utils.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr std::string_view kHighScoreFile = "hs.dat";
constexpr std::string_view kOpenedItemsFile = "pSave.dat";

using OpenedItemsRecord = std::array<DBValueSaveData, 100>;
using StaffSaveRecord = std::array<StaffAbilityData, 30>;

bool namesKnownPosts(const StaffAbilityData& staff) {
    const auto isKnown = [](int postId) { return DBHelper::findDBData<PostDBValue>(postId); };
    // The current post must be in the table, while a track may have post 0, which stands for no
    // post.
    return isKnown(staff.postId) &&
           std::all_of(
               staff.career.tracks.begin(), staff.career.tracks.end(),
               [&](const auto& track) { return track.postId == 0 || isKnown(track.postId); });
}

} // namespace

bool Utils::checkFileIsExist(std::string_view name) {
    return director().getFiles().exists(name);
}

std::optional<HighScoreRecord> Utils::loadHighestRecord() {
    return loadRecord<HighScoreRecord>(kHighScoreFile);
}

bool Utils::saveHighestRecord(const HighScoreRecord& record) {
    const auto stored = loadHighestRecord();
    // False means either that the write failed or that the score is no improvement: with 500
    // stored, another 500 is not written.
    return (!stored || stored->money < record.money) && saveRecord(kHighScoreFile, record);
}

OpenedItems Utils::loadOpenedItem() {
    const auto record =
        loadRecord<OpenedItemsRecord>(kOpenedItemsFile).value_or(OpenedItemsRecord{});
    // The list ends at the first entry of another type, and whatever follows it is ignored.
    return {record.begin(), std::find_if(record.begin(), record.end(), [](const auto& entry) {
                return entry.type != ItemType::Combo && entry.type != ItemType::Recipe;
            })};
}

bool Utils::saveOpenedItem(const OpenedItems& items) {
    OpenedItemsRecord record{};
    // Items beyond the hundredth are dropped.
    for (std::size_t i = 0; i < std::min(items.size(), record.size()); ++i) {
        // Just the type and id are kept; other fields return to their defaults.
        record[i] = {.type = items[i].type, .id = items[i].id};
    }
    return saveRecord(kOpenedItemsFile, record);
}

bool Utils::checkOpenedItem(const OpenedItems& items, ItemType type, int id) {
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& item) { return item.type == type && item.id == id; });
}

void Utils::addOpenedItem(OpenedItems& items, ItemType type, int id) {
    if (!checkOpenedItem(items, type, id)) {
        items.push_back({.type = type, .id = id});
    }
}

bool Utils::saveStaffAbilities(std::span<const StaffAbilityData> staff) {
    StaffSaveRecord record{};
    // The record starts blank, so earlier abilities of staff who are not in the span are not
    // carried over.
    std::copy_n(staff.begin(), std::min(staff.size(), record.size()), record.begin());
    return saveRecord(kStaffSaveFile, record);
}

std::optional<StaffAbilityData> Utils::loadStaffAbilities(int id) {
    if (const auto record = loadRecord<StaffSaveRecord>(kStaffSaveFile)) {
        for (const StaffAbilityData& staff : *record) {
            if (staff.id == id) {
                // The first entry with the id decides. One with an unknown post is refused whole,
                // and the search does not go on.
                return namesKnownPosts(staff) ? std::optional(staff) : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

} // namespace kelvaro
