/*
 * Checks that the building stays centred and within reach as it grows and the view is turned and
 * zoomed. Each round enlarges the center, saves it, loads it in the starting orientation, turns to
 * the playing one and taps the corners at three zooms. A separate test makes two drags in quick
 * succession.
 */
#include "support/play_fixture.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

/// Whether the game starts in landscape, and whether it is played so.
class View : public PlayFixture, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void turn(bool toLandscape) {
        game().resize(toLandscape ? 960 : 640, toLandscape ? 640 : 960);
        game().runFrames(2);
    }

    // Finger 0 rests at the middle while finger 1 changes the spread: 30 to 120 asks for four
    // times the scale, which stops at 2.5.
    void pinch(float from, float to) {
        const Point middle = director().getWindowSize().center();
        game().down(0, middle);
        game().down(1, middle + Point{from, 0});
        game().move(1, middle + Point{to, 0});
        game().up(1, middle + Point{to, 0});
        game().up(0, middle);
        game().wait(0.2);
    }

    // In build mode, where no visitor stands in the way.
    void expectEveryCornerCanBeTapped() {
        for (const int row : {center().bottomRow, center().topRow}) {
            for (const bool left : {true, false}) {
                const Grid corner{row, center().getColLimit(left)};
                player().tapCell(corner);
                EXPECT_EQ(center().selectedGrid, corner) << fmt::format(
                    "cell {}, {} at zoom {}", corner.row, corner.col, world().getScaleX());
            }
        }
    }
};

TEST_P(View, TheBuildingStartsCentredAndEveryCellCanBeReached) {
    const auto [startsInLandscape, isPlayedInLandscape] = GetParam();
    startGame();
    skipHints();
    // The actions that make the center grow, one at a time.
    for (const int growth : {0, 10, 12, 11, 13, 9}) {
        SCOPED_TRACE(fmt::format("after action {}", growth));
        world().eventManager->launchAction(growth);
        // The scene below loads this file, so growth adds up from round to round; after a failed
        // save the round would test the wrong building.
        ASSERT_TRUE(world().save(SaveType::Manual));
        // Turned before the scene is made, so that its first layout is for this orientation and
        // the later turn has to adapt it.
        turn(startsInLandscape);
        director().runScene(CenterScene::scene(SaveSlot::First, SaveType::Manual, false, ""));
        game().runFrames(1);
        turn(isPlayedInLandscape);
        EXPECT_NEAR(center().getGrid(2, 9)->getSceneBox().x, Utils::winW() / 2, 1);

        player().returnToPlay();
        player().chooseMenuItem(MenuLayer::Build);
        tapText("Floor");
        expectEveryCornerCanBeTapped();
        pinch(30, 120);
        EXPECT_EQ(world().getScaleX(), 2.5f);
        expectEveryCornerCanBeTapped();
        // 2.5 * 20 / 120 would be about 0.42, so the scale stops at the lower limit.
        pinch(120, 20);
        EXPECT_NEAR(world().getScaleX(), 0.8f, 0.002f);
        expectEveryCornerCanBeTapped();
    }
}

using Panning = QuietPlayFixture;

TEST_F(Panning, ADragRightAfterAnotherIsNotUndoneByItsGlide) {
    const Node& cell = *center().getGrid(2, 8);
    const float before = cell.getSceneBox().x;

    player().drag({160, 300}, {140, 300});
    player().drag({160, 300}, {140, 300});
    game().wait(1);

    // Two drags of 20 points; the wait gives a leftover glide time to show.
    EXPECT_EQ(cell.getSceneBox().x, before - 40);
}

INSTANTIATE_TEST_SUITE_P(Orientations, View, testing::Combine(testing::Bool(), testing::Bool()));

} // namespace
} // namespace kelvaro
