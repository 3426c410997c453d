#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace kelvaro {

/// The files of a data directory, by name.
using FileSet = std::map<std::string, std::string>;

/// Where a run of like records lies in a file, or the same stretch of each of them.
struct Region {
    std::string file;
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t count = 1;
    std::size_t stride = length;
};

/// One piece of damage to a sound file. Any bytes make a patch: each field wraps into its range.
struct Patch {
    enum Kind : std::uint8_t {
        SetWord,
        SetWordOfEveryRecord,
        AddToWord,
        SetByte,
        /// From the record that `value` picks.
        CopyWord,
        CopyRecord,
        /// Repeats `value` up to the record's end.
        Fill,
        CutFile,
        RemoveFile,
        KindCount,
    };

    std::uint8_t kind = SetWord;
    std::uint8_t region = 0;
    std::uint16_t record = 0;
    std::uint32_t offset = 0;
    std::uint32_t value = 0;
};

/// A fuzzer's input. Random bytes would never get past a file's first check, so it describes
/// damage to the files of a real game instead.
struct Input {
    static Input parse(std::span<const std::uint8_t> bytes);

    /// Picks the game, and all that the player does in it.
    std::uint32_t seed = 0;
    std::vector<Patch> patches;
};

void applyPatches(std::span<const Patch> patches, std::span<const Region> regions, FileSet& files);

} // namespace kelvaro
