/*
 * Reads and writes the file of one slot and type, which holds a SaveHeader directly followed by a
 * GameWorldData. The header can be read alone, while load skips it and hands out the world only
 * after its size, values and slot have been checked.
 */
#include "model/world/save_file.h"

#include "data/record_file.h"
#include "model/world/save_checks.h"

#include <fmt/format.h>

namespace kelvaro {
namespace {

constexpr std::size_t kFileSize = sizeof(SaveHeader) + sizeof(GameWorldData);

} // namespace

std::string SaveFile::getName() const {
    return fmt::format("save_{}_{}.dat", static_cast<int>(slot_), static_cast<int>(type_));
}

std::optional<SaveHeader> SaveFile::readHeader() const {
    return loadRecord<SaveHeader>(getName());
}

LoadResult SaveFile::load() const {
    const std::optional<std::string> bytes = director().getFiles().read(getName(), kFileSize);
    if (!bytes) {
        return {LoadStatus::NoSave, nullptr};
    }
    // This must come before substr, which throws when the file is shorter than the header it
    // skips.
    if (bytes->size() < kFileSize) {
        return {LoadStatus::Damaged, nullptr};
    }
    auto record = std::make_unique<GameWorldData>();
    readRecord(std::string_view(*bytes).substr(sizeof(SaveHeader)), *record);
    if (!isSound(*record)) {
        return {LoadStatus::Damaged, nullptr};
    }
    // Compared after isSound, so a record with bad values is reported as Damaged even if its slot
    // differs too.
    if (record->saveSlot != static_cast<int>(slot_)) {
        return {LoadStatus::NoSave, nullptr};
    }
    return {LoadStatus::Loaded, std::move(record)};
}

bool SaveFile::write(const SaveHeader& header, const GameWorldData& record) const {
    return director().getFiles().replace(getName(),
                                         std::string(asBytes(header)).append(asBytes(record)));
}

void SaveFile::remove() const {
    director().getFiles().remove(getName());
}

} // namespace kelvaro
