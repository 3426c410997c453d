/*
 * Walks a running game through random visits: time passes, a dialog or a cell is opened, and
 * buttons are tapped, all drawn from one generator. `playGame` needs the play screen to be up,
 * while `lookRoundTitle` taps whatever scene is running. A world that breaks its rules ends the
 * tour with an exception, which libFuzzer reports as a crash when nothing catches it.
 */
#include "fuzz/tour.h"

#include "data/game_setting.h"
#include "engine/draw/quad_batch.h"
#include "harness/scene_search.h"
#include "model/world/invariants.h"
#include "model/world/save_checks.h"

#include <cstdlib>
#include <stdexcept>

namespace kelvaro {
namespace {

/// As on a very slow device: the days pass in few frames.
constexpr float kLongFrame = 0.25f;
// Ten frames of 0.25 seconds count as a day, so `passDays(2)` runs 20 frames, or 5 seconds of game
// time.
constexpr int kFramesPerDay = 10;
constexpr int kDialogsPerTour = 4;

// A repeated entry doubles its odds: building and hiring have 2 chances in 17 each, the others 1.
constexpr MenuLayer::TAG kMenuItems[] = {
    MenuLayer::Build,       MenuLayer::Build,      MenuLayer::Develop,     MenuLayer::Invest,
    MenuLayer::HireStaff,   MenuLayer::HireStaff,  MenuLayer::ChangeJobs,  MenuLayer::UpgradeCenter,
    MenuLayer::ComboBook,   MenuLayer::ClientList, MenuLayer::MachineList, MenuLayer::CenterSummary,
    MenuLayer::YearlyChart, MenuLayer::RecipeBook, MenuLayer::Settings,    MenuLayer::Help,
    MenuLayer::HighScores};

bool isOnMenu(MenuLayer::TAG item, const MenuLayer& menu) {
    return (item != MenuLayer::Develop || menu.showDevelopItem) &&
           (item != MenuLayer::Invest || menu.showInvestItem) &&
           (item != MenuLayer::UpgradeCenter || menu.showUpgradeItem);
}

GameWorld& getWorld() {
    return *Player::getPlayScreen().gameWorld;
}

void checkWorld() {
    if (const auto breach = checkInvariants(getWorld())) {
        throw std::runtime_error(*breach);
    }
}

} // namespace

Tour::Tour(Harness& game, std::uint32_t seed) : player_(game), random_(seed) {
    // The C library's generator is shared by the whole process and would carry on from the last
    // input, so each tour seeds it anew.
    srand48(seed);
}

void Tour::pickLanguageAndOrientation() {
    if (draw(3) == 0) {
        GameSetting::setLanguage(GameSetting::kChinese);
    }
    // Set on every tour, so that the last one's orientation does not linger. One tour in four is
    // landscape.
    const Size window = draw(4) == 0 ? Size{480, 320} : Size{320, 480};
    director().setFrameSize(window);
    director().setDesignSize(window);
}

void Tour::playGame() {
    // Checked before any play, so a breach that came with the files is not blamed on the steps
    // that follow.
    checkWorld();
    for (int visit = 0; visit < kDialogsPerTour; ++visit) {
        passDays(2);
        openSomething();
        player_.confirmCards();
        tapAround(2 + draw(10));
    }
    passDays(3);
    checkWorld();
    // `wouldLoad` puts the same check to a damaged save; here it judges what the game has made of
    // its world.
    if (!isSound(*getWorld().getDataStruct())) {
        throw std::runtime_error("the game would refuse its own save");
    }
}

void Tour::lookRoundTitle() {
    // Until the menu has come.
    for (int frame = 0; frame < 8; ++frame) {
        director().runFrame(kLongFrame);
    }
    for (int taps = 0; taps < 4; ++taps) {
        DialogLayer* dialog = Player::findTopDialog();
        // An open dialog is searched alone, otherwise the whole scene. The cast lets both branches
        // meet in `Node`.
        const auto items = findVisible<MenuItem>(dialog ? *static_cast<Node*>(dialog)
                                                        : *director().getRunningScene());
        // `draw` divides by the number of choices, so it must not be given zero.
        if (!items.empty()) {
            player_.tapNode(*items[draw(items.size())]);
        }
    }
    prepareFrame();
}

void Tour::passDays(int days) {
    for (int frame = 0; frame < days * kFramesPerDay; ++frame) {
        player_.returnToPlay();
        director().runFrame(kLongFrame);
    }
    // The last frame may have brought something up again.
    player_.returnToPlay();
}

void Tour::openSomething() {
    const GameWorld& world = getWorld();
    const auto& persons = world.aiManager->getPersons();
    const auto& machines = world.gameCenter->games;
    const MenuLayer::TAG item = kMenuItems[draw(std::size(kMenuItems))];
    // One chance in eight for a person and one for a machine, else the menu, which also steps in
    // when the list in question is empty. An item that is not on the menu opens nothing.
    const int choice = draw(8);
    if (choice == 0 && !persons.empty()) {
        persons[draw(persons.size())]->personSelected();
    } else if (choice == 1 && !machines.empty()) {
        const Game& machine = *machines[draw(machines.size())];
        player_.confirmCell({machine.row, machine.col});
    } else if (isOnMenu(item, *Player::getPlayScreen().menuLayer)) {
        // With the bar out the game stands still, and no card can come between the presses.
        player_.pressMenuButton();
        if (!Player::findTopDialog()) {
            player_.chooseMenuItem(item);
        }
    }
}

void Tour::tapAround(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        if (DialogLayer* dialog = Player::findTopDialog()) {
            std::vector<MenuItem*> items = findVisible<MenuItem>(*dialog);
            // With the back button left out, the taps go to what the dialog does rather than to
            // leaving it.
            std::erase(items, dialog->getButton(DialogLayer::BACK));
            if (!items.empty()) {
                player_.tapNode(*items[draw(items.size())]);
            }
        } else if (getWorld().gameCenter->getIsBuildMode()) {
            // One of three rows from the ground row on, and a column from 4 to 13.
            player_.confirmCell({GameCenter::kGroundRow + draw(3), 4 + draw(10)});
        }
    }
    prepareFrame();
}

void Tour::prepareFrame() {
    // Static, so the batch and its atlas are made once for all the runs of the process.
    static QuadBatch batch(director().getFonts());
    batch.prepare(director().getViewport(), {director().getRunningScene()});
    batch.getAtlas().takePatches();
}

} // namespace kelvaro
