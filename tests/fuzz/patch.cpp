/*
 * Damages a set of in-memory files with a list of small patches, and lets libFuzzer breed such
 * lists. The mutator parses raw bytes into a seed and patches, changes a few, and writes them back
 * in the layout that the parser reads: the seed, then whole patches end to end. Patches work in
 * order on the same files, so a later one sees what an earlier one left.
 */
#include "fuzz/patch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <random>

namespace kelvaro {
namespace {

using Word = std::uint32_t;

constexpr std::size_t kMostPatches = 48;

// A start past the end is clamped, as `copy` throws there, and bytes that are missing at the end
// stay zero.
Word readWord(const std::string& bytes, std::size_t at) {
    Word word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word, std::min(at, bytes.size()));
    return word;
}

// An earlier patch may have cut the file short of it.
void write(std::string& bytes, std::size_t at, Word word, std::size_t count = sizeof(Word)) {
    // Stopping at the end keeps the file's length: a patch can shorten a file but not lengthen it.
    for (std::size_t i = 0; i < count && at + i < bytes.size(); ++i) {
        // Low byte first, and the word starts again after four bytes: 0x0A0B0C0D with a count of 6
        // gives 0D 0C 0B 0A 0D 0C.
        bytes[at + i] = static_cast<char>(word >> (8 * (i % sizeof word)));
    }
}

// The region's `count` and `length` must not be zero, as both are divisors here. When the file is
// absent, perhaps removed by an earlier patch, nothing happens.
void applyPatch(const Patch& patch, const Region& region, FileSet& files) {
    const auto file = files.find(region.file);
    if (file == files.end()) {
        return;
    }
    std::string& bytes = file->second;
    const auto locate = [&](std::size_t index) {
        // With start 4, count 3 and stride 20, index 7 wraps to record 1, at byte 24.
        return region.start + index % region.count * region.stride;
    };
    const std::size_t record = locate(patch.record);
    const std::size_t byte = patch.offset % region.length;
    // Aligned to the record's start, not the file's: offset 30 in a length of 20 is byte 10, and
    // so the word at 8.
    const std::size_t word = byte - byte % sizeof(Word);

    switch (patch.kind % Patch::KindCount) {
    case Patch::SetWord:
        return write(bytes, record + word, patch.value);
    case Patch::SetWordOfEveryRecord:
        for (std::size_t i = 0; i < region.count; ++i) {
            write(bytes, locate(i) + word, patch.value);
        }
        return;
    case Patch::AddToWord:
        // Unsigned wrap-around makes this a step from -4 to 4: a value of 1 adds -3.
        return write(bytes, record + word, readWord(bytes, record + word) + patch.value % 9 - 4);
    case Patch::SetByte:
        return write(bytes, record + byte, patch.value, 1);
    case Patch::CopyWord:
        return write(bytes, record + word, readWord(bytes, locate(patch.value) + word));
    case Patch::CopyRecord:
        for (std::size_t i = 0; i < region.length; ++i) {
            write(bytes, record + i, readWord(bytes, locate(patch.value) + i), 1);
        }
        return;
    case Patch::Fill:
        return write(bytes, record + word, patch.value, region.length - word);
    case Patch::CutFile:
        return bytes.resize(std::min(bytes.size(), record + byte));
    default:
        // Erasing ends the life of `bytes` too, so nothing may use it after this.
        files.erase(file);
    }
}

template <class T, std::size_t Count>
T pick(std::mt19937& random, const T (&choices)[Count]) {
    return choices[random() % Count];
}

Word drawValue(std::mt19937& random) {
    using Int = std::numeric_limits<std::int32_t>;
    using Float = std::numeric_limits<float>;
    // The ends of the types, and the limits that the game sets.
    constexpr std::int32_t kEdges[] = {
        Int::min(), Int::min() + 1, Int::max(), Int::max() - 1, Int::max() / 2, -1, 0, 255, 10'000,
        100'000,    -100'000,       1'000'000,  999'999'999,    1'000'000'000};
    constexpr float kFloats[] = {-0.0f,
                                 0.5f,
                                 -1,
                                 16,
                                 255,
                                 575,
                                 1e9f,
                                 -1e9f,
                                 Float::max(),
                                 Float::lowest(),
                                 Float::denorm_min(),
                                 Float::infinity(),
                                 Float::quiet_NaN()};
    constexpr std::array<char, 4> kTexts[] = {{'W', 'W', 'W', 'W'},
                                              {'\n', ' ', '\n', '\n'},
                                              {'{', '}', '%', 's'},
                                              {'\\', 'n', '.', '/'},
                                              {'\xe9', '\x81', '\x8a', '\xf0'}};
    switch (random() % 10) {
    case 0:
    case 1:
    case 2:
        return pick(random, kEdges);
    case 3:
    case 4:
        // From -1 to 12: a draw of 0 wraps round to all bits set, which is -1 in a signed field.
        return random() % 14 - 1;
    case 5:
        return random() % 130;
    case 6:
        return std::bit_cast<Word>(pick(random, kFloats));
    case 7:
        return std::bit_cast<Word>(static_cast<float>(random() % 640));
    case 8:
        return std::bit_cast<Word>(pick(random, kTexts));
    default:
        return random();
    }
}

Patch drawPatch(std::mt19937& random) {
    // A cut or a removal undoes every other patch of that file, so those two are rare.
    const Word kinds = random() % 8 == 0 ? Patch::KindCount : Patch::CutFile;
    const bool setsWord = random() % 3 == 0;
    return {.kind = static_cast<std::uint8_t>(random() % (setsWord ? Patch::AddToWord : kinds)),
            .region = static_cast<std::uint8_t>(random()),
            .record = static_cast<std::uint16_t>(random() % 2 == 0 ? random() % 8 : random()),
            .offset = static_cast<Word>(random()),
            .value = drawValue(random)};
}

void mutate(Input& input, std::mt19937& random) {
    std::vector<Patch>& patches = input.patches;
    const Word choice = random() % 8;
    if (choice == 0) {
        input.seed = random();
    } else if (choice == 1 && !patches.empty()) {
        patches[random() % patches.size()].value = drawValue(random);
    } else if ((choice == 2 && !patches.empty()) || patches.size() >= kMostPatches) {
        // The index stays below the size, so this never erases `end()`: with 48 patches, a draw of
        // 255 gives 47. A full list comes here too, which keeps mutation from growing it past the
        // limit.
        patches.erase(patches.begin() + std::ssize(patches) * (random() % 256) / 256);
    } else {
        patches.push_back(drawPatch(random));
    }
}

} // namespace

Input Input::parse(std::span<const std::uint8_t> bytes) {
    Input input;
    // Takes the field off the front, or leaves both the field and `bytes` as they were when too
    // few are left.
    const auto take = [&bytes](auto& field) {
        const bool isThere = bytes.size() >= sizeof field;
        if (isThere) {
            std::memcpy(&field, bytes.data(), sizeof field);
            bytes = bytes.subspan(sizeof field);
        }
        return isThere;
    };
    take(input.seed);
    // A patch is 12 bytes, and a shorter tail is dropped: 30 bytes make the seed, two patches and
    // 2 unused bytes.
    for (Patch patch; take(patch);) {
        input.patches.push_back(patch);
    }
    return input;
}

void applyPatches(std::span<const Patch> patches, std::span<const Region> regions, FileSet& files) {
    for (const Patch& patch : patches) {
        applyPatch(patch, regions[patch.region % regions.size()], files);
    }
}

// libFuzzer's own mutations know nothing of patches. A run is dear, so each tries several changes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    std::mt19937 random(seed);
    Input input = Input::parse({data, size});
    for (Word changes = 1 + random() % 6; changes > 0; --changes) {
        mutate(input, random);
    }
    std::string bytes(reinterpret_cast<const char*>(&input.seed), sizeof input.seed);
    bytes.append(reinterpret_cast<const char*>(input.patches.data()),
                 input.patches.size() * sizeof(Patch));
    // Stopping at `maxSize` may split the last patch, which `parse` then drops.
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}

} // namespace kelvaro
