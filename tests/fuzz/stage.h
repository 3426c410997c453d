#pragma once

#include "fuzz/patch.h"
#include "harness/harness.h"
#include "model/world/save_file.h"
#include "support/grown_world.h"
#include "support/temporary_directory.h"

#include <vector>

namespace kelvaro {

/// The one game that a fuzzer keeps running, so that fonts and pictures are loaded only once, and
/// the sound files that its inputs damage.
class Stage {
public:
    /// Every game on the stage is this one.
    static inline const SaveFile kSave{SaveSlot::First, SaveType::Manual};

    static Stage& get();

    /// The save and the small files of one of a few real games, from a new one to a finished one.
    const FileSet& pickGame(std::uint32_t seed) const { return games_[seed % games_.size()]; }
    /// With just these files in the data directory: continues the save, or starts a game when there
    /// is none, and then looks round the title screen. Aborts or throws when the game goes wrong.
    void play(const FileSet& files, std::uint32_t seed);

private:
    Stage();

    void keepGame(const GameStage& stage, int dayOfMonth, bool isOnBrink);
    void keepFiles();

    TemporaryDirectory directory_;
    Harness game_;
    std::vector<FileSet> games_;
};

} // namespace kelvaro
