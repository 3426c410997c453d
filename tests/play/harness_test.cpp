/*
 * Tests the test harness itself: the script runner, its error messages, the mapping of touches,
 * and the recording of a run as a script. launchCounter supplies a scene whose label grows by one
 * "+" for each press, so the text shows which touches arrived. A script is run line by line
 * against the game and returns what it prints.
 */
#include "engine/widgets/menu.h"
#include "harness/script.h"
#include "shell/title/naming_bridge.h"
#include "support/game_fixture.h"

#include <cstdlib>
#include <sstream>

namespace kelvaro {
namespace {

constexpr int kCounterTag = 7;

class HarnessTest : public GameFixture {
protected:
    /// Launches into a scene whose one button, at (100, 200), counts its presses.
    void launchCounter() {
        launch();
        const auto label = Label::create("presses\n0", {.size = 20, .box = {80, 50}});
        const auto item = MenuItem::create(
            label, nullptr, [label](MenuItem&) { label->setString(label->getString() + "+"); });
        item->setPosition({100, 200});
        const auto menu = Menu::create();
        menu->addChild(item, 0, kCounterTag);
        // Hidden text must not turn up in what the texts command lists.
        menu->addChild(Label::create("hidden", {}))->setVisible(false);
        director().runScene(menu);
        director().runFrame(0);
    }

    std::string run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        runScript(game(), input, output);
        return output.str();
    }
};

TEST_F(HarnessTest, TouchesLandOnTheirDesignPointOnAnySurface) {
    launchCounter();
    // The button is 80 by 50 around (100, 200), so it spans 60 to 140 and 175 to 225. The touch at
    // (139, 224) is just inside its corner and counts; the tap at x = 142 is just outside and does
    // not, hence two pluses for three touches.
    EXPECT_EQ(run("tap 100 200\n\nsize 1000 300\ndown 3 139 224\nup 3 139 224\ntap 142 200\ntexts"),
              "60.0 175.0 80.0 50.0\tpresses\\n0++\n");
}

TEST_F(HarnessTest, ABadLineStopsTheScriptAndIsNamed) {
    for (const std::string line : {"jump", "tap 1", "tap 1 2 3", "wait soon", "wait -1", "size 0 9",
                                   "texts now", "shot /no/such/folder.png"}) {
        launch();
        EXPECT_THAT([&] { run("wait 1\n" + line + "\nwait 1\n"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith("line 2"), testing::EndsWith(line))));
        // One frame from the launch and 30 from the first "wait 1"; the wait after the bad line
        // never runs.
        EXPECT_EQ(game().getFrameCount(), 31);
    }
}

TEST_F(HarnessTest, TheRecordedScriptReplaysTheSameRun) {
    const auto getOutcome = [this] {
        // The random number drawn last compares the generator's state too. Drawing it changes that
        // state, so this is called once per run.
        return std::tuple(getTexts(), director().getWindowSize().width, getDeliveredCenterName(),
                          game().getFrameCount(), lrand48());
    };
    launchCounter();
    game().seedRandom(5);
    game().runFrames(100);
    tapButton(kCounterTag);
    game().deliverName(" Two words");
    game().resize(960, 640);
    game().enterBackground();
    // A tap in the background is recorded but not counted, so the label still reads "0+" for the
    // next tap.
    tapButton(kCounterTag);
    game().enterForeground();
    tapText("presses\n0+");
    game().runFrames(7);
    EXPECT_TRUE(isTextShown("0++"));
    const std::string script = game().getScript();
    const auto outcome = getOutcome();

    launchCounter();
    // The new launch has forgotten the name, so only the replayed script can bring it back.
    EXPECT_EQ(getDeliveredCenterName(), "");
    // The launch's own frame is in the script too.
    run(script.substr(script.find('\n')));
    EXPECT_EQ(getOutcome(), outcome);
}

} // namespace
} // namespace kelvaro
