// Damages the tables' copies in the data directory, and plays a new game or an older save on them.

#include "data/db_helper.h"
#include "fuzz/stage.h"

namespace kelvaro {
namespace {

struct Tables {
    template <class... Data>
    static Tables read() {
        Tables tables;
        (tables.add<Data>(), ...);
        return tables;
    }

    template <class Data>
    void add() {
        const std::string file(Data::kFile);
        files[file] = director().getFiles().readAsset(file).value();
        constexpr std::size_t kHeader = sizeof(std::int32_t);
        const std::size_t count = (files[file].size() - kHeader) / sizeof(Data);
        regions.push_back({file, 0, kHeader + sizeof(Data)});
        regions.push_back({file, kHeader, sizeof(Data), count});
        // The numbers are a small part of a record with texts, and where most can go wrong.
        if constexpr (requires { &Data::englishName; }) {
            constexpr std::size_t kNumbers = offsetof(Data, id);
            regions.insert(
                regions.end(), 4,
                {file, kHeader + kNumbers, sizeof(Data) - kNumbers, count, sizeof(Data)});
        }
    }

    FileSet files;
    std::vector<Region> regions;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage& stage = Stage::get();
    static const Tables sound =
        Tables::read<StaffData, EventData, ActionData, PostData, InvestmentData, GameTypeData,
                     GameComboData, ClientData, ArcadeGameData, DevelopData, UpgradeData,
                     MessageData>();
    const Input input = Input::parse({data, size});
    FileSet damaged = sound.files;
    applyPatches(input.patches, sound.regions, damaged);
    damaged.merge(FileSet(stage.pickGame(input.seed)));
    DBHelper::clearInstance();
    stage.play(damaged, input.seed);
    return 0;
}

} // namespace kelvaro
