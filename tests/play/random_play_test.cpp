// Random play, in games of a quarter of an hour each. For a long run:
//   KELVARO_RANDOM_FRAMES=700000 KELVARO_RANDOM_SEED=1000 play-tests --gtest_filter='*Random*'
// plays that many frames from each start, with seeds counting up from that one.

#include "data/record_file.h"
#include "harness/script.h"
#include "play/play_watch.h"
#include "play/random_player.h"
#include "shell/title/cover_scene.h"
#include "support/game_fixture.h"
#include "support/grown_world.h"

#include <fmt/format.h>
#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// A run is cut into games of this length, each with the next seed, so the short run plays four
// games from each start.
constexpr long kFramesInAGame = 25'000;
constexpr long kFramesInAShortRun = 4 * kFramesInAGame;
constexpr int kActsBetweenPictures = 1000;

struct Start {
    const char* name = "";
    /// Without one, play starts on the title screen with no save.
    std::optional<GameStage> stage;
};

// GoogleTest prints the parameter through this function, and the suite below takes its test names
// from that. A start's name may therefore hold only letters, digits and underscores. It also names
// the evidence folder.
void PrintTo(const Start& start, std::ostream* output) {
    *output << start.name;
}

// An unset variable gives the usual value. Text that does not begin with a number makes std::stol
// throw.
long getSetting(const char* variable, long usual) {
    const char* text = std::getenv(variable);
    return text ? std::stol(text) : usual;
}

// The bridge and the machines that draw special visitors can be built, and the next level-up wins
// a crowd of fans with their gifts.
void bringRareEventsNear(GameWorld& world) {
    GameCenter& center = *world.gameCenter;
    // Walks over a copy of the cells, because removing a bridge may change the center's own list
    // during the loop.
    for (const CenterGrid* cell : std::vector(center.getEntryCells())) {
        if (cell->entry->getKind() == ObjectKind::Bridge) {
            center.removeCenterObject(cell->row, cell->col, true);
        }
    }
    world.progression->isBridgeOpened = true;
    for (const ArcadeGameDBValue* type : DBHelper::getTable<ArcadeGameDBValue>()) {
        world.progression->openNewItem(ItemType::Game, type->id);
    }
    for (Game* machine : center.games) {
        machine->feverThreshold *= 10;
    }
    for (Client* visitor : world.aiManager->getCenterClients()) {
        visitor->setIsFans(false);
    }
}

/// One run of the game, from its launch. While it exists, a crash prints how to repeat it.
class RandomGame {
public:
    RandomGame(const Start& start, unsigned seed) : start_(start), seed_(seed) {
        prepareFiles(files_.getPath());
        current = this;
        // A signal handler must be a plain function, so the lambda captures nothing and finds the
        // game through the static pointer. When it returns, abort still ends the program.
        std::signal(SIGABRT, [](int) { std::fputs(current->keepEvidence().c_str(), stderr); });
    }
    RandomGame(const RandomGame&) = delete;
    RandomGame& operator=(const RandomGame&) = delete;
    // Takes the handler away together with the object, as the static pointer would otherwise lead
    // to a dead game.
    ~RandomGame() { std::signal(SIGABRT, SIG_DFL); }

    /// Throws at the first fault.
    void play(long frames, PlayTally& tally) {
        game_.emplace(getOptions(files_.getPath()));
        game_->seedRandom(seed_);
        // The watch has to be made before the player, whose callback refers to it and runs after
        // each stretch of frames.
        PlayWatch watch(*game_, tally);
        RandomPlayer player(*game_, seed_, [&watch] { watch.look(); });
        if (start_.stage) {
            continueManualSave();
        }
        // The frame count is read between acts only, so the last act may run past the limit.
        for (int acts = 1; game_->getFrameCount() < frames; ++acts) {
            player.act();
            if (acts % kActsBetweenPictures == 0) {
                game_->draw();
            }
        }
        // Lifts the fingers and closes what is open before the end state is taken. The script and
        // the outcome must both be read before the reload checks, which end the scene.
        player.returnToPlay();
        script_ = game_->getScript();
        outcome_ = getOutcome();

        for (const PlayWatch::Snapshot& snapshot : watch.getSnapshots()) {
            // While a snapshot is checked, the script is the one that led up to it. If the check
            // throws, the evidence stops at that moment. If it passes, the script of the whole
            // game is put back.
            std::string whole = std::exchange(script_, snapshot.script);
            watch.checkReload(snapshot);
            script_ = std::move(whole);
        }
        // The harness goes first, so that what it still owned is released before leaks are
        // searched for. The recoverable check reports and returns, which lets the fault travel the
        // same way as the others.
        game_.reset();
        if (__lsan_do_recoverable_leak_check() != 0) {
            throw std::runtime_error("memory has leaked");
        }
    }

    /// Whether the script, run on the starting files, leads to the very game that play did.
    bool isRepeatedByItsScript() const {
        const TemporaryDirectory files;
        prepareFiles(files.getPath());
        Harness game(getOptions(files.getPath()));
        std::istringstream script(script_);
        runScript(game, script, std::cout);
        // An empty outcome means that play ended outside a game. Two empty ones would be equal and
        // prove nothing, so they do not count as a repeat.
        return !outcome_.empty() && getOutcome() == outcome_;
    }

    /// Keeps the script and the starting files beside the program, and tells how to run them.
    std::string keepEvidence() const {
        const fs::path programs = fs::path(KELVARO_ASSET_DIR).parent_path();
        const fs::path folder = programs / "random-play" / fmt::format("{}-{}", start_.name, seed_);
        // The script is filled in only when play is over. Before that, a fault or a crash takes it
        // from the harness that is still alive. The added command draws a picture of the end.
        const std::string script = (script_.empty() && game_ ? game_->getScript() : script_) +
                                   fmt::format("shot {}/end.png\n", folder.string());
        // Clears what an earlier run with the same start and seed left, such as the folder
        // "Middle-3", so old and new files never mix.
        fs::remove_all(folder);
        fs::create_directories(folder / "start");
        prepareFiles(folder / "start");
        std::ofstream(folder / "script") << script;
        return fmt::format("{0}\nThe script above and its starting save are kept. To repeat it:\n"
                           "  cd {1} && rm -rf data && cp -r start data &&\n"
                           "  {2}/kelvaro-drive --data-dir data --lang {3} < script\n",
                           script, folder.string(), programs.string(), getLanguage());
    }

private:
    static inline const SaveFile kStartingSave{SaveSlot::First, SaveType::Manual};
    static inline const RandomGame* current = nullptr;

    // Even seeds play in one language and odd seeds in the other. The starting save is made under
    // the same choice.
    const char* getLanguage() const { return seed_ % 2 == 0 ? "zh" : "en"; }

    Harness::Options getOptions(const std::string& folder) const {
        return {.assetDirectory = KELVARO_ASSET_DIR,
                .dataDirectory = folder,
                .language = getLanguage()};
    }

    static std::string getOutcome() {
        const CenterScene* screen = Player::findPlayScreen();
        return screen ? std::string(asBytes(*screen->gameWorld->getDataStruct())) : "";
    }

    void prepareFiles(const fs::path& folder) const {
        // Without a starting save the folder stays empty, and play begins on the title screen.
        if (!startingSave_.empty()) {
            std::ofstream(folder / kStartingSave.getName()) << startingSave_;
        }
    }

    // The seed varies what is left to buy and what there is to pay with, and brings a fever near.
    std::string makeStartingSave() const {
        if (!start_.stage) {
            return {};
        }
        const TemporaryDirectory files;
        const Harness game(getOptions(files.getPath()));
        GameStage stage = *start_.stage;
        // Each property hangs on a different remainder, so the seeds mix them. Seed 28 takes away
        // 3 investments, leaves 1000 in money, sets the goals as met and brings the rare events
        // near, but starts with no fever.
        stage.investments -= static_cast<int>(seed_ % 5);
        stage.money = seed_ % 7 == 0 ? 1000 : stage.money;
        const Ref<GameWorld> world = createGrownWorld(stage);
        world->gameCenter->setFever(seed_ % 3 == 0 ? GameCenter::kFullFever - 1 : 0);
        Progression& registry = *world->progression;
        registry.isSalesGoalMet = registry.isGameCountGoalMet = seed_ % 4 == 0;
        registry.isRequiredGameGoalMet = registry.isSalesGoalMet;
        if (seed_ % 3 == 1) {
            bringRareEventsNear(*world);
        }
        EXPECT_TRUE(world->save(SaveType::Manual));
        std::ostringstream bytes;
        // Reads the file back into memory, so that the same bytes can be laid out again for play,
        // for the repeat and for the evidence.
        bytes << std::ifstream(fs::path(files.getPath()) / kStartingSave.getName()).rdbuf();
        return bytes.str();
    }

    void continueManualSave() {
        game_->wait(1.5);
        // The three taps follow the way from the title screen into the manual save, so their order
        // is fixed. They bypass the random player, and its callback does not run until the first
        // act.
        for (const int tag : {int{CoverScene::StartButton}, int{ResumeDialogLayer::ManualCard},
                              int{ResumeDialogLayer::ContinueOption}}) {
            const std::vector<MenuItem*> items =
                findVisible<MenuItem>(*director().getRunningScene());
            // Searches from the back, so of several items with one tag the last one found is
            // tapped.
            const auto item = std::find_if(items.rbegin(), items.rend(), [tag](const Node* each) {
                return each->getTag() == tag;
            });
            Player(*game_).tapNode(**item);
        }
        game_->wait(2.2);
    }

    // The order of these members matters: making the starting save reads the start and the seed,
    // so both must be declared before it.
    const Start start_;
    const unsigned seed_;
    const std::string startingSave_ = makeStartingSave();
    TemporaryDirectory files_;
    std::optional<Harness> game_;
    /// Empty until play is over.
    std::string script_;
    std::string outcome_;
};

void print(const PlayTally& tally) {
    fmt::print("{} frames, {} days, {} games entered, {} saves compared\n", tally.frames,
               tally.days, tally.gamesEntered, tally.savesCompared);
    for (const auto& [dialog, count] : tally.dialogs) {
        fmt::print("{:8} {}\n", count, dialog);
    }
}

class RandomPlayTest : public testing::TestWithParam<Start> {};

TEST_P(RandomPlayTest, BreaksNothing) {
    const long frames = getSetting("KELVARO_RANDOM_FRAMES", kFramesInAShortRun);
    auto seed = static_cast<unsigned>(getSetting("KELVARO_RANDOM_SEED", 1));
    PlayTally tally;
    // With 60,000 frames and seed 1, seeds 1 and 2 play 25,000 frames each and seed 3 plays the
    // remaining 10,000.
    for (long left = frames; left > 0; left -= kFramesInAGame, ++seed) {
        RandomGame game(GetParam(), seed);
        try {
            game.play(std::min(kFramesInAGame, left), tally);
        } catch (const std::exception& fault) {
            // The evidence is gathered while the game object still lives, since the script may
            // have to come from its harness. FAIL then leaves the test, and later seeds are not
            // played.
            std::cout << game.keepEvidence();
            FAIL() << "Seed " << seed << ": " << fault.what();
        }
    }
    // The tally sums up all the games of the run. The usual 100,000 frames have to bring at least
    // 333 days.
    print(tally);
    // A player who gets nowhere proves nothing.
    EXPECT_GE(tally.days, frames / 300);
    EXPECT_GE(tally.dialogs.size(), 20U);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlayTest,
                         testing::Values(Start{"Early"}, Start{"Middle", kMiddleGame},
                                         Start{"Late", kLateGame}),
                         testing::PrintToStringParamName());

TEST(RandomPlayScriptTest, RepeatsTheGameExactly) {
    PlayTally tally;
    // Seed 3 is divisible by 3, so this game starts one point short of a full fever and the repeat
    // has to get through that as well.
    RandomGame game({"Middle", kMiddleGame}, 3);
    game.play(2000, tally);
    EXPECT_TRUE(game.isRepeatedByItsScript());
}

} // namespace
} // namespace kelvaro
