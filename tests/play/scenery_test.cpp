/*
 * Looks for bare edges around the world by zooming in and out and dragging the view to its four
 * diagonal ends. At each end it compares the outer bounds of the soil, the backdrop and the lamps
 * with the window, and takes a screenshot. This runs in an upright and a wide window, for a new
 * game and a late one.
 */
#include "engine/director.h"
#include "support/play_fixture.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

class SceneryTest : public PlayFixture {
protected:
    // Both fingers keep the same distance from the middle of the window, so the pinch stays
    // centred. From 20 to 150 the gap between them grows from 40 to 300, and the view comes
    // nearer.
    void pinch(float from, float to) {
        const Point middle = director().getWindowSize().center();
        game().down(0, middle - Point{from, 0});
        game().down(1, middle + Point{from, 0});
        game().move(0, middle - Point{to, 0});
        game().move(1, middle + Point{to, 0});
        game().up(1, middle + Point{to, 0});
        game().up(0, middle - Point{to, 0});
    }

    void panToEnd(Point way) {
        const Point middle = director().getWindowSize().center();
        // Far longer than the view should be able to follow, so it stops at its own limit.
        player().drag(middle, middle + way * 3000);
        game().wait(0.2);
        player().returnToPlay();
    }

    /// The box around all the world's sprites that show that image; the soil shows none.
    static Rect getExtent(Node& root, std::string_view image) {
        // The bounds start inside out. If no sprite matches, the left edge stays at 1e6 and the
        // caller's check against 0 fails, so an absent image is not passed over.
        Point low{1e6, 1e6};
        Point high{-1e6, -1e6};
        for (const Sprite* sprite : findVisible<Sprite>(root)) {
            if ((sprite->getTexture() ? sprite->getTexture()->getName() : "") == image) {
                const Rect box = sprite->getSceneBox();
                low = {std::min(low.x, box.x), std::min(low.y, box.y)};
                high = {std::max(high.x, box.x + box.width), std::max(high.y, box.y + box.height)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void expectNoGapInAnyCorner(const std::string& name) {
        const float right = director().getWindowSize().width;
        for (const Point way : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
            const std::string view = fmt::format("scenery-{}-{}{}", name, way.x, way.y);
            panToEnd(way);
            // The soil has no image name, so it is looked for under the ground node alone. It must
            // also reach the lower edge of the window, which the other two need not.
            const Rect soil = getExtent(*world().ground, "");
            EXPECT_LE(soil.y, 0) << view;
            for (const Rect& strip :
                 {soil, getExtent(world(), "bg1.png"), getExtent(world(), "lamp.png")}) {
                EXPECT_LE(strip.x, 0) << view;
                EXPECT_GE(strip.x + strip.width, right) << view;
            }
            screenshot(view);
        }
    }

    void lookAround(const std::string& name) {
        for (const Size window : {Size{640, 960}, Size{960, 640}}) {
            game().resize(static_cast<int>(window.width), static_cast<int>(window.height));
            game().runFrames(2);
            pinch(20, 150);
            expectNoGapInAnyCorner(fmt::format("{}-{}-near", name, window.width));
            // Reverses the pinch before it, for the same four ends seen from afar.
            pinch(150, 20);
            expectNoGapInAnyCorner(fmt::format("{}-{}-far", name, window.width));
        }
    }
};

TEST_F(SceneryTest, ReachesPastEveryEdgeOfTheView) {
    startGame();
    skipHints();
    lookAround("small");
    startGameAt(kLateGame);
    skipHints();
    lookAround("full");
}

} // namespace
} // namespace kelvaro
