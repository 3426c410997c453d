#pragma once

#include "data/save_records.h"
#include "model/world/save_slot.h"

#include <memory>
#include <optional>
#include <string>

namespace kelvaro {

enum class LoadStatus { Loaded, NoSave, Damaged };

struct LoadResult {
    LoadStatus status = LoadStatus::NoSave;
    /// Set when loaded, and then safe to play.
    std::unique_ptr<GameWorldData> record;
};

/// The file of one slot and save type: a header for the slot dialog, then the world.
class SaveFile {
public:
    SaveFile(SaveSlot slot, SaveType type) : slot_(slot), type_(type) {}

    std::string getName() const;
    /// Nothing without a file. What a short file lacks reads as zero.
    std::optional<SaveHeader> readHeader() const;
    /// Never changes the file. One that belongs to another slot counts as no save.
    LoadResult load() const;
    /// All or nothing.
    [[nodiscard]] bool write(const SaveHeader& header, const GameWorldData& record) const;
    void remove() const;

private:
    SaveSlot slot_;
    SaveType type_;
};

} // namespace kelvaro
