/*
 * Checks how the node tree orders its children, places them and passes time to them, by running
 * whole frames through the director. Callbacks write names into the shared log, so the order of
 * entries is the order in which the engine called them. Later tests change the tree or the running
 * scene from inside a callback, and check what still runs and what is freed.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/sprite.h"

namespace kelvaro {
namespace {

/// A node whose callbacks a test supplies.
class Probe : public Node {
public:
    std::function<void()> entered = [] {};
    std::function<void()> updated = [] {};

private:
    void onEnter() override { entered(); }
    void update(float /*dt*/) override { updated(); }
};

class SceneTest : public EngineFixture {
protected:
    // An interval of 0 asks for an update in each frame, while a positive one makes a timer. The
    // scene owns the probe, so the returned pointer is good only until the probe is removed,
    // unless the test takes a `Ref`.
    Probe* addTicker(const std::string& name, float interval) {
        Probe* probe = scene->addChild(makeRef<Probe>());
        probe->updated = note(name);
        probe->scheduleUpdate(interval);
        return probe;
    }
};

TEST_F(SceneTest, NodesEnterParentFirstThenByZAndArrival) {
    const auto parent = makeRef<Probe>();
    parent->entered = note("parent");
    const auto add = [&](const std::string& name, int z) {
        Probe* child = parent->addChild(makeRef<Probe>(), z);
        child->entered = note(name);
        return child;
    };
    add("front", 1);
    Probe* reordered = add("reordered", 0);
    add("middle", 0);
    add("back", -1);
    // Setting the z order it already has still counts as a new arrival, so the node moves behind
    // "middle".
    reordered->setZOrder(0);
    // The children were added while the parent was outside the scene; they enter only now,
    // together with it.
    scene->addChild(parent);
    EXPECT_EQ(log, (Log{"parent", "back", "middle", "reordered", "front"}));
}

TEST_F(SceneTest, ChildrenCountFromTheParentsCornerAndTurnClockwise) {
    Sprite* parent = scene->addChild(Sprite::create("none.png", {0, 0, 40, 20}));
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = parent->addChild(Node::create());
    child->setPosition({40, 10});
    // The position marks the centre: 40 by 20 doubled is 80 by 40, so the box starts at (100 - 40,
    // 100 - 20).
    EXPECT_EQ(parent->getSceneBox(), (Rect{60, 80, 80, 40}));
    // The child's position counts from that corner and is doubled too: 60 + 2 * 40 = 140 and 80 +
    // 2 * 10 = 100.
    EXPECT_EQ(child->toScenePoint({}), (Point{140, 100}));

    parent->setRotation(90);
    // The child was 40 units to the right of the centre; a clockwise quarter turn puts it 40
    // below.
    EXPECT_LT(distance(child->toScenePoint({}), {100, 60}), 0.001f);
    EXPECT_LT(distance(child->toOwnPoint({100, 60}), {}), 0.001f);
}

TEST_F(SceneTest, AFrameRunsActionsThenUpdatesThenTimers) {
    // Added in the reverse of the expected order, so that the order of adding cannot explain the
    // result.
    addTicker("timer", kFrame);
    addTicker("update", 0);
    scene->runAction(Action().call(note("action")));
    runFrames();
    EXPECT_EQ(log, (Log{"action", "update", "timer"}));
}

TEST_F(SceneTest, ATimerOfOneFrameFiresInEveryFrameDespiteJitter) {
    addTicker("tick", 1.0f / 30);
    for (int i = 0; i < 20; ++i) {
        // The five add up to about 0.167 seconds, or five thirtieths, so the timer is due once a
        // frame on average. It must fire even in the frame of 0.001 seconds.
        for (const float elapsed : {0.030f, 0.0366f, 0.001f, 0.066f, 0.0333f}) {
            director().runFrame(elapsed);
        }
    }
    EXPECT_EQ(log.size(), 100U);
}

TEST_F(SceneTest, ASlowerTimerKeepsItsPace) {
    for (const float interval : {0.1f, 0.5f, 1.0f, 2.0f}) {
        addTicker("tick", interval);
        runFrames(300);
        // 300 frames are 10 seconds, so an interval of 0.5 gives 20 ticks and one of 2 gives 5.
        EXPECT_EQ(takeLog().size(), std::lround(10 / interval)) << interval;
        scene->removeAllChildren();
    }
}

TEST_F(SceneTest, APauseOrAStallCarriesNoLostTime) {
    scene->runAction(Action().moveBy(10, {300, 0}));
    runFrames();
    director().runFrame(5);
    director().pause();
    runFrames(10);
    director().resume();
    director().runFrame(0.2f);
    // The move covers 30 units a second, so 3 units are three steps of `kFrame`. The frames of 5
    // and 0.2 seconds together add just two steps, and the ten paused ones add none.
    EXPECT_NEAR(scene->getPosition().x, 3, 0.01f);
}

TEST_F(SceneTest, AScriptKeepsItsLengthAndCanRunAgain) {
    const Action script =
        Action().moveBy(0.25f, {10, 0}).fadeOut(0.25f).call(note("round")).repeat(2).withTag(7);
    for (const float end : {20.0f, 40.0f}) {
        scene->runAction(script);
        // Two rounds of 0.25 + 0.25 seconds take one second, or 30 frames: the script must still
        // run after 29 and be over after one more.
        runFrames(29);
        EXPECT_TRUE(scene->isRunningAction(7));
        EXPECT_FALSE(scene->isRunningAction(8));
        runFrames();
        EXPECT_FALSE(scene->isRunningAction(7));
        EXPECT_EQ(takeLog().size(), 2U);
        // Each run moves two rounds of 10 units. Reaching 40 on the second pass shows that running
        // a script does not use it up.
        EXPECT_EQ(scene->getPosition().x, end);
        EXPECT_EQ(scene->getOpacity(), 0);
    }
}

TEST_F(SceneTest, AnAnimationShowsEachFrameForItsTimeAndKeepsTheLast) {
    Sprite* sprite = scene->addChild(Sprite::create());
    sprite->runAction(Action().animate({{nullptr, {1, 0, 8, 8}}, {nullptr, {2, 0, 8, 8}}}, 0.1f));
    std::vector<float> shown;
    for (int i = 0; i < 7; ++i) {
        runFrames();
        shown.push_back(sprite->getTextureRect().x);
    }
    // At 30 frames a second 0.1 seconds is three frames, so the third already shows the second
    // picture, which stays after the animation ends.
    EXPECT_EQ(shown, (std::vector<float>{1, 1, 2, 2, 2, 2, 2}));
}

TEST_F(SceneTest, AnEndlessScriptOfNoLengthDoesNotHangTheFrame) {
    scene->runAction(Action().call(note("again")).repeatForever());
    runFrames();
    // A script without length would repeat endlessly inside a single frame if a round did not have
    // to wait for the next one.
    EXPECT_LE(log.size(), 2U);
}

TEST_F(SceneTest, TimeRunsOnlyInTheSceneAndUnpaused) {
    const auto node = makeRef<Probe>();
    node->updated = note("tick");
    node->scheduleUpdate();
    node->runAction(Action().moveBy(10, {300, 0}));
    // The node moves one unit a frame, so the running total of frames is both the number of ticks
    // and the x position.
    const auto expectAfterTenFrames = [&](int framesRun) {
        runFrames(10);
        EXPECT_EQ(log.size(), framesRun);
        EXPECT_NEAR(node->getPosition().x, framesRun, 0.01);
    };

    expectAfterTenFrames(0);
    scene->addChild(node);
    expectAfterTenFrames(10);
    node->setPaused(true);
    expectAfterTenFrames(10);
    node->setPaused(false);
    scene->setPaused(true);
    // Pausing the scene does not pause its child, which runs ten frames more.
    expectAfterTenFrames(20);
    node->detachFromParent();
    expectAfterTenFrames(20);
    scene->addChild(node);
    // Detaching keeps the node's timer and actions, so they go on once it is back in the scene.
    expectAfterTenFrames(30);
    node->removeFromParent();
    scene->addChild(node);
    // Removing drops them, so nothing runs even though the node is in the scene again.
    expectAfterTenFrames(30);
}

TEST_F(SceneTest, ANodeMayRemoveItselfOrItsParentInItsOwnCallback) {
    Node* parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create());
    // The first call takes the child out along with its parent; neither its next step nor its
    // second action may follow.
    child->runAction(Action().call([parent] { parent->removeFromParent(); }).call(note("step")));
    child->runAction(Action().call(note("second action")));
    Probe* ticker = addTicker("", 0);
    ticker->updated = [this, ticker] {
        ticker->removeFromParent();
        // The node must outlive its own callback, although the scene has already let go of it.
        ticker->setPosition({1, 1});
        log.emplace_back("removed");
    };
    runFrames(3);
    EXPECT_EQ(log, Log{"removed"});
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SceneTest, ACallbackMayReplaceItsNodesActions) {
    scene->runAction(Action()
                         .call([this] {
                             // Stops the very script that is running this callback; its remaining
                             // step must not log "old".
                             scene->stopAllActions();
                             scene->runAction(Action().call(note("new")));
                         })
                         .call(note("old")));
    runFrames(3);
    EXPECT_EQ(log, Log{"new"});
}

TEST_F(SceneTest, RemovedNodesAreFreedWhenTheFrameEnds) {
    const Ref<Probe> node = addTicker("tick", 0);
    node->runAction(Action().delay(1).repeatForever());
    node->detachFromParent();
    runFrames();
    // Only the test's own `Ref` is left: neither the schedule nor the endless action may keep the
    // node alive past the frame.
    EXPECT_EQ(node->getRefCount(), 1);
}

TEST_F(SceneTest, AReplacedSceneGetsNoFurtherTime) {
    const auto next = makeRef<Probe>();
    next->entered = note("next");
    // The scene is replaced during the action phase, so the rest of this script, the other node's
    // action, the update and the timer must all stay silent.
    scene->runAction(Action().call([&] { director().runScene(next); }).call(note("step")));
    addTicker("update", 0)->runAction(Action().call(note("action")));
    addTicker("timer", kFrame);
    runFrames(2);
    EXPECT_EQ(log, Log{"next"});
    EXPECT_EQ(scene->getRefCount(), 1);
}

} // namespace
} // namespace kelvaro
