#include "platform/desktop/wheel_pinch.h"

#include "engine/director.h"
#include "engine/widgets/menu.h"
#include "shell/play/scroll_layer.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

constexpr float kMinScale = 0.8f;
constexpr float kMaxScale = 2.5f;

/// Counts the releases that would close a menu, and the presses on all of the window.
class Witness : public Layer {
public:
    explicit Witness(TouchHandling handling) { handleTouches(handling); }

    int releases = 0;

protected:
    bool isPressedAt(Point inScene) const override { return containsScenePoint(inScene); }
    bool touchBegan(const Touch& /*touch*/) override { return true; }
    void touchEnded(const Touch& /*touch*/) override { ++releases; }
};

class WheelPinchTest : public testing::Test {
protected:
    WheelPinchTest() {
        director_.runScene(Scene::create());
        auto* view = director_.getRunningScene()->addChild(makeInitialized<ScrollLayer>());
        view->setContainer(content_);
        view->setScrollSize({640, 640});
        view->setZoomMinScale(kMinScale);
        view->setZoomMaxScale(kMaxScale);
        director_.runFrame(0);
    }

    float turn(int notches, Point pointer = {160, 240}) {
        postWheelPinch(director_.getTouches(), pointer, notches);
        director_.runFrame(0);
        return content_->getScaleX();
    }

    TemporaryDirectory directory_;
    Director director_{{KELVARO_ASSET_DIR, directory_.getPath()}};
    Ref<Node> content_ = Node::create();
};

TEST_F(WheelPinchTest, EveryNotchZoomsAVisibleStepFromAnyScale) {
    for (int hundredths = 80; hundredths <= 250; ++hundredths) {
        const float scale = static_cast<float>(hundredths) / 100;
        content_->setScale(scale);
        EXPECT_GE(turn(1), std::min(scale * 1.05f, kMaxScale)) << scale;
        content_->setScale(scale);
        EXPECT_LE(turn(-1), std::max(scale / 1.05f, kMinScale)) << scale;
    }
}

TEST_F(WheelPinchTest, ZoomsAboutThePointerAndStaysWithinBounds) {
    const Point pointer{40, 100};
    const Point held = content_->toOwnPoint(pointer);
    EXPECT_EQ(turn(8, pointer), kMaxScale);
    // Each pinch may lose up to a point each way, as the view starts it on whole points.
    EXPECT_LT(distance(content_->toScenePoint(held), pointer), 12);

    // Zooming out about the far corner pushes the content away; 96 is as far as it may go.
    EXPECT_EQ(turn(-8, {320, 480}), kMinScale);
    const Point shift = content_->toScenePoint({}) - Point{160, 240};
    EXPECT_LE(std::max(std::abs(shift.x), std::abs(shift.y)), 96);
}

TEST_F(WheelPinchTest, PressesAndReleasesNothing) {
    Scene& scene = *director_.getRunningScene();
    const auto* listener = scene.addChild(makeRef<Witness>(TouchHandling{.priority = -256}));
    const auto* button = scene.addChild(makeRef<Witness>(
        TouchHandling{.priority = Menu::kTouchPriority, .swallows = true, .presses = true}));
    EXPECT_GT(turn(1), 1);
    EXPECT_EQ(listener->releases, 0);
    EXPECT_EQ(button->releases, 0);
}

} // namespace
} // namespace kelvaro
