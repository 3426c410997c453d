/*
 * Checks the application around the play screen: which way up the design is for a surface, what
 * stops in the background, and whether a picture survives a new context.
 */
#include "support/game_fixture.h"

namespace kelvaro {
namespace {

using ApplicationTest = GameFixture;

constexpr Size kPortrait{320, 480};
constexpr Size kLandscape{480, 320};

TEST_F(ApplicationTest, StartsInPortraitAndTurnsOnlyWhenTheSurfaceChanges) {
    Application application({KELVARO_ASSET_DIR, dataDirectory.getPath()});
    int returns = 0;
    director().getNotifications().observe(kComeToForeground, [&returns] { ++returns; });

    // The first surface gives portrait although it is wide, and repeating its size changes
    // nothing. A new size decides by shape: 700 by 700 is not taller than wide, so it turns to
    // landscape, and one more pixel of height turns it back.
    const std::vector<std::tuple<int, int, Size>> surfaces{{960, 640, kPortrait},
                                                           {960, 640, kPortrait},
                                                           {700, 700, kLandscape},
                                                           {700, 701, kPortrait}};
    for (const auto& [width, height, design] : surfaces) {
        application.nativeInit(width, height);
        EXPECT_EQ(director().getWindowSize(), design) << width << 'x' << height;
    }
    // Four surfaces make three returns, as the first one is the start.
    EXPECT_EQ(returns, 3);
}

TEST_F(ApplicationTest, TheBackgroundHoldsTimeAndMusic) {
    bool hasRun = false;
    // The action is due in the next frame, so it shows whether frames count while in the
    // background.
    getScene().runAction(Action().call([&hasRun] { hasRun = true; }));
    const std::vector<std::string> started = game().getMusic().started;
    game().enterBackground();
    game().wait(1);
    EXPECT_FALSE(hasRun);
    EXPECT_TRUE(game().getMusic().isPaused);

    game().enterForeground();
    game().runFrames(1);
    EXPECT_TRUE(hasRun);
    EXPECT_FALSE(game().getMusic().isPaused);
    // The same list of started pieces means that the music was resumed and not started anew.
    EXPECT_EQ(game().getMusic().started, started);
}

TEST_F(ApplicationTest, DrawsTheSameInARecreatedContext) {
    getScene().addChild(Label::create("Kelvaro", {}), 1000)->setPosition({100, 100});
    const Picture before = game().takePicture();
    game().resize(before.width, before.height);
    EXPECT_TRUE(game().takePicture() == before);
}

} // namespace
} // namespace kelvaro
