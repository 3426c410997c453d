// Damages the settings, the high score, the two books and the carried-over staff, and plays.

#include "data/utils.h"
#include "fuzz/stage.h"

namespace kelvaro {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Region> regions{
        {"stg.dat", 0, 12},
        {"hs.dat", 0, sizeof(HighScoreRecord)},
        {"pSave.dat", 0, sizeof(DBValueSaveData), 100},
        {"staffSave.dat", 0, sizeof(StaffAbilityData), 30},
        // Those of the staff who are the first to be offered.
        {"staffSave.dat", 0, sizeof(StaffAbilityData), 4},
    };
    Stage& stage = Stage::get();
    const Input input = Input::parse({data, size});
    FileSet damaged = stage.pickGame(input.seed);
    applyPatches(input.patches, regions, damaged);
    stage.play(damaged, input.seed);
    return 0;
}

} // namespace kelvaro
