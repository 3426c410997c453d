/*
 * Builds a handful of real game states once, keeps their files in memory, and then plays any set
 * of files it is given. The constructor writes the small files, then grows, runs and saves games
 * in one data directory, copying its contents after each. `play` empties that same directory,
 * writes the given files and sends a random tour through the continued game and the title screen.
 * Both use the one running director, so each scene is ended before the next is run.
 */
#include "fuzz/stage.h"

#include "data/game_setting.h"
#include "fuzz/tour.h"
#include "harness/packaged_assets.h"
#include "harness/player.h"
#include "shell/title/cover_scene.h"

#include <cstdlib>

namespace kelvaro {
namespace {

void save(const GameWorld& world) {
    // Loading at once proves the save during setup, where a failure cannot be mistaken for the
    // work of a patch.
    if (!world.save(SaveType::Manual) || Stage::kSave.load().status != LoadStatus::Loaded) {
        throw std::runtime_error("a sound game does not save and load");
    }
}

void writeSmallFiles(const GameWorld& world) {
    OpenedItems books;
    // Ten of each: even ids go in as combos, odd ones as recipes.
    for (int id = 1; id <= 20; ++id) {
        Utils::addOpenedItem(books, id % 2 == 0 ? ItemType::Combo : ItemType::Recipe, id);
    }
    std::vector<StaffAbilityData> staff;
    for (const StaffDBValue* record : DBHelper::getTable<StaffDBValue>()) {
        staff.push_back(world.aiManager->findOrMakeStaff(record->id)->getAbilityData());
    }
    GameSetting::save();
    Utils::saveHighestRecord({"Kip", 1'000'000, 50, 90'000, 40'000, 50'000});
    Utils::saveOpenedItem(books);
    Utils::saveStaffAbilities(staff);
}

void setDate(GameTime& calendar, int dayCount) {
    calendar.setDayCount(dayCount);
    // These two are derived from the new count, so they have to follow `setDayCount`.
    calendar.lastDay = calendar.getDay();
    calendar.lastWeek = calendar.getWeek();
}

// Whatever can be is on the point of happening.
void bringToBrink(GameWorld& world) {
    Progression& registry = *world.progression;
    // Needs a world that has staff and an investment to offer: `front` on an empty list is
    // undefined, and `at` throws.
    registry.developStaffIds.front() = world.aiManager->getCenterStaffList().front()->id;
    registry.developGameId = DBHelper::getTable<DevelopDBValue>().front()->sourceId;
    registry.investmentId = registry.getOpenedInvestment(false).at(0)->id;
    registry.developProgress = registry.investProgress = 95;
    registry.isSalesGoalMet = registry.isGameCountGoalMet = true;
    registry.isFansGoalMet = registry.isRequiredGameGoalMet = true;
    world.gameCenter->setFever(GameCenter::kFullFever - 1);
}

Ref<Scene> continueGame() {
    return CenterScene::scene(SaveSlot::First, SaveType::Manual, false, "Kip");
}

} // namespace

// A fresh page of memory costs more than all that the game does with it.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer asks for this at start-up. Freed blocks wait in a quarantine of at most 32
    // MB, so pages already touched come back into use sooner than with a larger one.
    return "quarantine_size_mb=32:malloc_context_size=8";
}

Stage& Stage::get() {
    // In memory, where the flush of every save costs nothing.
    if (std::filesystem::is_directory("/dev/shm")) {
        // Has to come before the stage makes its directory. The 0 keeps a `TMPDIR` that is already
        // set.
        setenv("TMPDIR", "/dev/shm", 0);
    }
    static Stage stage;
    return stage;
}

Stage::Stage()
    : game_({.assetDirectory = findPackagedAssets(), .dataDirectory = directory_.getPath()}) {
    writeSmallFiles(*GameWorld::create(SaveSlot::First));
    // Taken before any game is saved, so the first set has no save in it.
    keepFiles();

    constexpr GameStage kEarlyGame{.month = 2, .money = 500'000};
    keepGame(kEarlyGame, 1, false);
    keepGame(kEarlyGame, GameTime::kDaysPerMonth - 8, false);
    keepGame(kMiddleGame, GameTime::kDaysPerMonth - 3, true);
    keepGame(kLateGame, GameTime::kDaysPerMonth - 1, true);
}

void Stage::keepGame(const GameStage& stage, int dayOfMonth, bool isOnBrink) {
    save(*createGrownWorld(stage));
    director().runScene(continueGame());
    game_.runFrames(1);
    GameWorld& world = *Player::getPlayScreen().gameWorld;
    // Read before the frames run, so days that pass in them do not shift the date: day 60 and a
    // `dayOfMonth` of 5 give 65.
    const int firstDay = world.gameTime->getDayCount();
    // Until people are walking, climbing and queuing.
    for (int frame = 0; frame < 300; ++frame) {
        Player(game_).returnToPlay();
        game_.runFrames(1);
    }
    setDate(*world.gameTime, firstDay + dayOfMonth);
    if (isOnBrink) {
        bringToBrink(world);
    }
    save(world);
    keepFiles();
    director().endScene();
}

void Stage::keepFiles() {
    // The bytes are copied, as the next game is saved over the same files.
    FileSet& files = games_.emplace_back();
    for (const auto& entry : std::filesystem::directory_iterator(directory_.getPath())) {
        if (const std::string name = entry.path().filename(); name.ends_with(".dat")) {
            files[name] = director().getFiles().read(name).value();
        }
    }
}

void Stage::play(const FileSet& files, std::uint32_t seed) {
    // Also clears what the game wrote in the last run, so that a run starts from its own files
    // alone.
    for (const auto& old : std::filesystem::directory_iterator(directory_.getPath())) {
        std::filesystem::remove(old);
    }
    for (const auto& [name, bytes] : files) {
        directory_.write(name, bytes);
    }

    Tour tour(game_, seed);
    // Has to follow the writing of the files and come before the tour's own choice of language,
    // which would otherwise be overwritten.
    GameSetting::load();
    tour.pickLanguageAndOrientation();
    // Without a scene to continue, the run goes straight on to the title.
    if (const Ref<Scene> scene = continueGame()) {
        director().runScene(scene);
        tour.playGame();
    }
    director().endScene();
    director().runScene(CreateScene<CoverScene>());
    tour.lookRoundTitle();
    director().endScene();
}

} // namespace kelvaro
