/*
 * Moves fingers over an empty content node and reads from it how far the view has panned and
 * zoomed. The fixture starts with the content's middle on the window's, so expectPan() counts from
 * zero. Drags that begin out of bounds are damped, and a release lets the view glide back.
 */
#include "shell/play/scroll_layer.h"

#include "shell/touch_fixture.h"

namespace kelvaro {
namespace {

class ScrollLayerTest : public TouchFixture {
protected:
    static constexpr Point kMiddle{320, 240};

    ScrollLayerTest() {
        view->setContainer(content);
        view->setZoomMinScale(0.8f);
        view->setZoomMaxScale(2.5f);
        view->setScrollSize({640, 480});
        view->setContentOffset(kMiddle * -1);
        runFrames(1);
    }

    /// How far the content's middle stands from the window's.
    void expectPan(Point expected) const {
        const Point pan = content->toScenePoint(kMiddle) - director().getWindowSize().center();
        EXPECT_NEAR(pan.x, expected.x, 0.01);
        EXPECT_NEAR(pan.y, expected.y, 0.01);
    }

    Ref<Node> content = Node::create();
    ScrollLayer* view = run<ScrollLayer>();
};

TEST_F(ScrollLayerTest, DragIsDampedOutOfBoundsAndGlidesBack) {
    press({0, 200});
    move({170, 150});
    expectPan({170, -50});
    // The first move counted in full although it went past the limit of (640 - 320) / 2 = 160.
    // This one begins out of bounds, so 100 points count as 30 on both axes.
    move({270, 50});
    expectPan({200, -80});
    release({270, 50});
    runFrames(5);
    expectPan({160, -80});

    turnToLandscape();
    expectPan({160, -80});
}

TEST_F(ScrollLayerTest, ContentNarrowerThanTheViewIsPinned) {
    view->setScrollSize({300, 480});
    press({100, 200});
    move({0, 200});
    // The one resting place is (320 - 300) / 2 = 10, so the drag begins out of bounds and its 100
    // points count as 30.
    expectPan({-30, 0});
    release({0, 200});
    runFrames(5);
    expectPan({10, 0});
}

TEST_F(ScrollLayerTest, PinchRestsAtTrueSizeStopsAtTheLimitsAndHoldsItsMidpoint) {
    const Point midpoint{70, 200};
    const Point held = content->toOwnPoint(midpoint);
    press({20, 200}, 0);
    press({120, 200}, 1);

    struct Step {
        float spread;
        float scale;
    };
    // The spread begins at 100. Within 0.1 of true size the scale rests at 1; beyond, that slack
    // is taken off, so 0.85 gives 0.95 and 2.0 gives 1.9. At a limit the pinch is measured anew:
    // 2.5 * 288 / 300 = 2.4, less 0.1, is 2.3.
    for (const Step step : {Step{108, 1},
                            {92, 1},
                            {85, 0.95f},
                            {200, 1.9f},
                            {300, 2.5f},
                            {300, 2.5f},
                            {288, 2.3f},
                            {30, 0.8f}}) {
        move({20 + step.spread, 200}, 1);
        EXPECT_NEAR(content->getScaleX(), step.scale, 0.002) << step.spread;
        EXPECT_LT(distance(content->toScenePoint(held), midpoint), 0.01) << step.spread;
    }
}

TEST_F(ScrollLayerTest, PinchWithBothFingersOnOneSpotChangesNothing) {
    // A spread of zero gives no ratio to scale by. It is tried at the start of a pinch here and at
    // its end below.
    press({100, 200}, 0);
    press({100, 200}, 1);
    move({100, 200}, 1);
    move({110, 200}, 1);
    release({110, 200}, 1);

    press({200, 200}, 1);
    move({100, 200}, 1);
    EXPECT_EQ(content->getScaleX(), 1);
    expectPan({0, 0});
}

TEST_F(ScrollLayerTest, ThirdFingerAndSwitchingOffFreezeTheView) {
    press({20, 200}, 0);
    press({120, 200}, 1);
    press({50, 50}, 2);
    move({220, 200}, 1);
    EXPECT_EQ(content->getScaleX(), 1);
    release({50, 50}, 2);
    release({220, 200}, 1);

    // Finger 0 is still down. Switching off must let go of it, or its next 40 points would pan.
    view->setCanTouch(false);
    view->setCanTouch(true);
    move({60, 200}, 0);
    expectPan({0, 0});
}

} // namespace
} // namespace kelvaro
