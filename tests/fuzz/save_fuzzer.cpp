// Damages a saved game, and plays it if it still loads.

#include "data/record_file.h"
#include "fuzz/stage.h"
#include "model/world/save_checks.h"

#include <algorithm>

namespace kelvaro {
namespace {

/// One more than are in use, so that damage also lands on the end of a list.
std::size_t countUsed(const auto& list, auto isUsed) {
    // The extra one stops at the list's size: 3 used of 10 give 4, and 10 give 10. The result is
    // at least 1 for a list that has room, as a region's `count` must be.
    return std::min<std::size_t>(std::count_if(list.begin(), list.end(), isUsed) + 1, list.size());
}

// Each call overwrites the one static world, so the reference is good until the next call. The
// clamp turns a file shorter than the header into an empty view, where `substr` would throw.
const GameWorldData& readWorld(std::string_view file) {
    static GameWorldData world;
    readRecord(file.substr(std::min(file.size(), sizeof(SaveHeader))), world);
    return world;
}

bool wouldLoad(const FileSet& files) {
    const auto file = files.find(Stage::kSave.getName());
    // The order matters: the size is checked before the bytes are read as a world. A removed or
    // shortened save fails here.
    return file != files.end() &&
           file->second.size() == sizeof(SaveHeader) + sizeof(GameWorldData) &&
           isSound(readWorld(file->second)) && readWorld(file->second).saveSlot == 0;
}

std::vector<Region> findRegions(const FileSet& files) {
    using World = GameWorldData;
    using Center = GameCenterSaveData;
    using Object = CenterObjectSaveData;
    using Person = PersonSaveData;
    constexpr std::size_t kWorld = sizeof(SaveHeader);
    constexpr std::size_t kCenter = kWorld + offsetof(World, center);
    constexpr std::size_t kPersons = kWorld + offsetof(World, persons);
    constexpr std::size_t kProgression = kWorld + offsetof(World, progression);

    const std::string file = Stage::kSave.getName();
    // Borrowed from the static world, so the regions must be finished before `wouldLoad` reads
    // another file into it.
    const World& world = readWorld(files.at(file));
    const std::size_t objects = countUsed(
        world.center.objects, [](const Object& object) { return object.kind != ObjectKind::None; });
    const std::size_t persons = countUsed(
        world.persons, [](const Person& person) { return person.kind != ItemType::None; });
    // Covers the bytes from `start` up to `end` of each person, stepping by a whole person to the
    // next.
    const auto ofEachPerson = [&](std::size_t start, std::size_t end) {
        return Region{file, kPersons + start, end - start, persons, sizeof(Person)};
    };
    // A patch picks among these twelve by number, whatever their size, so a byte of a short region
    // is hit more often than one of a long region.
    return {
        {file, 0, sizeof(SaveHeader)},
        {file, kWorld, offsetof(World, clouds) + sizeof(CloudSaveData)},
        {file, kWorld + offsetof(World, feverMode), 4 + offsetof(Center, objects)},
        {file, kCenter + offsetof(Center, objects), sizeof(Object), objects},
        {file, kCenter + offsetof(Center, objects), offsetof(Object, gap2), objects,
         sizeof(Object)},
        {file, kCenter + offsetof(Center, reports), sizeof(Center) - offsetof(Center, reports)},
        ofEachPerson(0, offsetof(Person, targets)),
        ofEachPerson(offsetof(Person, targets), offsetof(Person, targets) + 2 * sizeof(RowCol)),
        ofEachPerson(offsetof(Person, kind), sizeof(Person)),
        ofEachPerson(0, sizeof(Person)),
        {file, kProgression, sizeof(DBValueSaveData), world.progression.items.size()},
        {file, kProgression + offsetof(ProgressionSaveData, state), sizeof(ProgressionState)},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage& stage = Stage::get();
    const Input input = Input::parse({data, size});
    const FileSet& picked = stage.pickGame(input.seed);
    // The new game has no save to damage.
    const FileSet& sound =
        picked.contains(Stage::kSave.getName()) ? picked : stage.pickGame(input.seed + 1);
    FileSet damaged = sound;
    // Laid out from the sound save, so a patch hits the same place whatever the patches before it
    // did to the lists.
    const std::vector<Region> regions = findRegions(sound);
    // One refused patch would hide all the others, so most runs leave those out.
    const bool keepsRefused = input.seed % 16 == 15;
    for (const Patch& patch : input.patches) {
        // Tried on a copy, so a refused patch is dropped alone and the accepted ones before it
        // stay.
        FileSet next = damaged;
        applyPatches({&patch, 1}, regions, next);
        if (keepsRefused || wouldLoad(next)) {
            damaged = std::move(next);
        }
    }
    stage.play(damaged, input.seed);
    return 0;
}

} // namespace kelvaro
