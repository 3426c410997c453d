/*
 * Sends touches through the director's queue and checks which handlers hear them and which widgets
 * act. `touch` posts one phase and runs a frame, since posted touches are delivered as frames run.
 * Listeners and widget actions write into the same log, so one comparison shows both who was
 * called and in which order. The tests cover priority and swallowing, cancelled presses, several
 * fingers, and callbacks that change the tree they are called from.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/slider.h"

namespace kelvaro {
namespace {

using enum TouchPhase;

constexpr Point kHere{100, 100};
constexpr Point kThere{200, 100};
constexpr Point kNowhere{300, 400};

/// Writes each touch callback into a log.
class Listener : public Node {
public:
    Listener(std::vector<std::string>& log, std::string name, TouchHandling handling)
        : log_(log), name_(std::move(name)) {
        handleTouches(handling);
    }

    // What `touchBegan` answers: a listener that returns false hears nothing more of that finger.
    bool claims = true;
    std::function<void()> onBegan = [] {};
    std::function<void()> onEnded = [] {};

private:
    bool touchBegan(const Touch& /*touch*/) override {
        log_.push_back(name_ + " began");
        onBegan();
        return claims;
    }
    void touchMoved(const Touch& /*touch*/) override { log_.push_back(name_ + " moved"); }
    void touchEnded(const Touch& /*touch*/) override {
        log_.push_back(name_ + " ended");
        onEnded();
    }
    void touchCancelled(const Touch& /*touch*/) override { log_.push_back(name_ + " cancelled"); }

    // Refers to the test's own log, so emptying that with `takeLog` also starts this listener
    // afresh.
    std::vector<std::string>& log_;
    std::string name_;
};

class TouchTest : public EngineFixture {
protected:
    void touch(TouchPhase phase, Point place, int finger = 0) {
        director().getTouches().post(phase, finger, place);
        runFrames();
    }

    void tap(Point place, int finger = 0) {
        touch(Began, place, finger);
        touch(Ended, place, finger);
    }

    Listener* addListener(const std::string& name, TouchHandling handling = {}) {
        return scene->addChild(makeRef<Listener>(log, name, handling));
    }

    /// In a menu of its own, unless one is given.
    MenuItem* addItem(const std::string& name, Point place, Node* menu = nullptr) {
        // The normal image gives the item its size; the empty node is the selected image, whose
        // visibility `isLit` reads.
        const auto image = Node::create();
        image->setContentSize({40, 40});
        const auto item = MenuItem::create(image, Node::create(), note(name));
        item->setPosition(place);
        return (menu ? menu : scene->addChild(Menu::create()))->addChild(item);
    }

    ControlButton* addButton(const std::string& name, Point place) {
        ControlButton* button = scene->addChild(ControlButton::create("none.png", {40, 40}));
        button->setPosition(place);
        button->setAction(note(name));
        return button;
    }

    static bool isLit(const MenuItem* item) { return item->getSelectedImage()->isVisible(); }
};

TEST_F(TouchTest, AsksByPriorityThenLatestFirstUntilOneSwallows) {
    addListener("unheard", {.priority = 9});
    addListener("swallower", {.priority = 5, .swallows = true});
    addListener("early");
    addListener("late");
    // It asks to swallow but refuses the touch, and a refused touch goes on to the others.
    addListener("refuser", {.priority = -1, .swallows = true})->claims = false;

    touch(Began, kHere);
    EXPECT_EQ(takeLog(), (Log{"refuser began", "late began", "early began", "swallower began"}));
    touch(Moved, kThere);
    touch(Ended, kThere);
    // The finger now belongs to the three that claimed it, wherever it moves; "unheard" never got
    // the touch.
    EXPECT_EQ(log, (Log{"late moved", "early moved", "swallower moved", "late ended", "early ended",
                        "swallower ended"}));
}

TEST_F(TouchTest, AHandlerOutOfTheSceneHearsNothing) {
    // The `Ref` keeps the listener alive while it is outside the scene.
    const Ref<Listener> listener = addListener("a");
    touch(Began, kHere);
    listener->detachFromParent();
    touch(Ended, kHere);
    tap(kHere);
    // Leaving the scene cancels the finger it held, so the later release is not reported as an
    // end.
    EXPECT_EQ(takeLog(), (Log{"a began", "a cancelled"}));

    scene->addChild(listener);
    tap(kHere);
    EXPECT_EQ(log, (Log{"a began", "a ended"}));
}

TEST_F(TouchTest, ALostReleaseOrAPauseCancelsTheFinger) {
    addListener("a");
    touch(Began, kHere);
    // The same finger begins twice without a release, so the first touch is cancelled before the
    // second starts. The pause then cancels the second, and the late release finds nothing.
    touch(Began, kHere);
    director().pause();
    director().resume();
    touch(Ended, kHere);
    EXPECT_EQ(log, (Log{"a began", "a cancelled", "a began", "a cancelled"}));
}

TEST_F(TouchTest, TouchesDuringAPauseAreNotKeptForLater) {
    addItem("item", kHere);
    director().pause();
    tap(kHere);
    director().resume();
    runFrames();
    EXPECT_EQ(log, Log{});
}

TEST_F(TouchTest, TheTopmostLiveMenuItemTakesTheTouch) {
    addItem("under", kHere);
    MenuItem* over = addItem("over", kHere);
    auto* menu = static_cast<Menu*>(over->getParent());
    tap(kHere);
    EXPECT_EQ(takeLog(), Log{"over"});

    const std::vector<std::function<void(bool)>> switches{
        [&](bool on) { over->setVisible(on); }, [&](bool on) { over->setEnabled(on); },
        [&](bool on) { menu->setVisible(on); }, [&](bool on) { menu->setEnabled(on); }};
    // Each switch takes either the item or its whole menu out of play, and the touch must then
    // reach the menu beneath.
    for (const auto& set : switches) {
        set(false);
        tap(kHere);
        EXPECT_EQ(takeLog(), Log{"under"});
        set(true);
    }

    scene->setVisible(false);
    tap(kHere);
    scene->setVisible(true);
    // An item without an action still takes the touch, so "under" stays silent too.
    over->setAction({});
    tap(kHere);
    EXPECT_EQ(log, Log{});
}

TEST_F(TouchTest, TheHighlightFollowsTheFingerAndFiresOnRelease) {
    MenuItem* first = addItem("first", kHere);
    MenuItem* second = addItem("second", kThere, first->getParent());
    touch(Began, kHere);
    EXPECT_TRUE(isLit(first));
    // Both items share one menu, which keeps the finger and moves the highlight to whatever item
    // lies under it.
    touch(Moved, kThere);
    EXPECT_TRUE(isLit(second) && !isLit(first));
    touch(Ended, kThere);
    EXPECT_FALSE(isLit(second));

    touch(Began, kHere);
    touch(Moved, kNowhere);
    // Released over no item, the press ends without an action.
    touch(Ended, kNowhere);
    EXPECT_EQ(log, Log{"second"});
}

TEST_F(TouchTest, AnItemFiresThoughAnEarlierHandlerOfTheReleaseHidIt) {
    MenuItem* item = addItem("item", kHere);
    // The low priority lets this listener hear the release before the menu does. What counts is
    // the item pressed at that moment, even if its menu has just been hidden.
    addListener("a", {.priority = -200})->onEnded = [item] {
        item->getParent()->setVisible(false);
    };
    tap(kHere);
    EXPECT_EQ(log, (Log{"a began", "a ended", "item"}));
}

TEST_F(TouchTest, OnlyOneFingerPressesAtATime) {
    addItem("held", kHere);
    addItem("other", kThere);
    addButton("button", kNowhere);
    touch(Began, kHere, 1);
    // While finger 1 holds an item, finger 2 can press neither another item, nor the same one, nor
    // a button.
    tap(kThere, 2);
    tap(kHere, 2);
    tap(kNowhere, 2);
    EXPECT_EQ(log, Log{});

    touch(Ended, kHere, 1);
    tap(kThere, 2);
    EXPECT_EQ(log, (Log{"held", "other"}));
}

TEST_F(TouchTest, ACancelledPressDoesNothingButOtherHandlersKeepTheFinger) {
    MenuItem* item = addItem("item", kHere);
    addListener("view", {.priority = -200});
    touch(Began, kHere);
    // Only the widget's press ends; the listener gets no cancel and still hears the move and the
    // end.
    director().getTouches().cancelPress();
    EXPECT_FALSE(isLit(item));
    touch(Moved, kHere);
    touch(Ended, kHere);
    EXPECT_EQ(log, (Log{"view began", "view moved", "view ended"}));
}

TEST_F(TouchTest, ADragOrAPinchIsNoTap) {
    // An opacity of 0 does not stop a button from being hit, as the last tap shows.
    addButton("button", kHere)->setOpacity(0);
    touch(Began, kHere);
    // Moving 15 units away makes this a drag, and coming back to the button does not undo that.
    touch(Moved, kHere + Point{15, 0});
    touch(Moved, kHere);
    touch(Ended, kHere);

    // A second finger spoils the press, whether the button was touched first, as here, or second,
    // as in the next block. A slip of 2 units, further down, is still a tap.
    touch(Began, kHere, 1);
    tap(kNowhere, 2);
    touch(Ended, kHere, 1);

    touch(Began, kNowhere, 1);
    tap(kHere, 2);
    touch(Ended, kNowhere, 1);
    EXPECT_EQ(log, Log{});

    touch(Began, kHere);
    touch(Ended, kHere + Point{2, 2});
    EXPECT_EQ(log, Log{"button"});
}

// The button's centre goes to (50 + 2 * 100, 2 * 100) = (250, 200), and its half size of 20
// becomes 40. The point (285, 235) is thus inside, though it would miss a button of the original
// size; `kHere` is now outside.
TEST_F(TouchTest, AButtonIsHitWhereItsScaledParentPutsItUnlessHiddenOrDisabled) {
    ControlButton* button = addButton("button", kHere);
    scene->setScale(2);
    scene->setPosition({50, 0});
    tap(kHere);
    scene->setVisible(false);
    tap({285, 235});
    scene->setVisible(true);
    button->setEnabled(false);
    tap({285, 235});
    EXPECT_EQ(log, Log{});

    button->setEnabled(true);
    tap({285, 235});
    EXPECT_EQ(log, Log{"button"});
}

TEST_F(TouchTest, ACallbackMayRemoveItsOwnTreeOrReplaceItself) {
    addListener("victim", {.priority = 9});
    addItem("item", kHere)->setAction([this](MenuItem& sender) {
        scene->removeAllChildren();
        // The item has just left the scene, but it must stay usable until its action returns.
        sender.setEnabled(false);
        log.emplace_back("item");
    });
    tap(kHere);
    // The victim comes later in the order and was removed before its turn, so it never hears the
    // touch.
    EXPECT_EQ(takeLog(), Log{"item"});

    addListener("victim", {.priority = 9});
    addListener("remover")->onBegan = [this] { scene->removeAllChildren(); };
    tap(kHere);
    EXPECT_EQ(takeLog(), Log{"remover began"});

    ControlButton* button = addButton("button", kHere);
    // The action replaces itself while it runs and then uses its captured text, so the engine must
    // keep the old callable alive until it returns. 40 characters are more than common string
    // implementations store inside the object, so the text has memory of its own to lose.
    button->setAction([this, button, entry = std::string(40, 'x')] {
        button->setAction({});
        button->removeFromParent();
        log.push_back(entry);
    });
    tap(kHere);
    EXPECT_EQ(log, Log{std::string(40, 'x')});
}

TEST_F(TouchTest, AReplacedSceneHearsNoMoreOfTheFramesTouches) {
    addItem("", kHere)->setAction([](MenuItem&) { director().runScene(Scene::create()); });
    addItem("too late", kThere);
    // The four touches wait in the queue together, so the second tap is still pending when the
    // first replaces the scene.
    for (const Point place : {kHere, kThere}) {
        director().getTouches().post(Began, 0, place);
        director().getTouches().post(Ended, 0, place);
    }
    runFrames(2);
    EXPECT_NE(director().getRunningScene(), scene);
    EXPECT_EQ(log, Log{});
}

TEST_F(TouchTest, ASliderFollowsTheFingerWithinItsAllowedRange) {
    std::vector<float> values;
    const auto bar = [] { return Sprite::create("none.png", {0, 0, 100, 10}); };
    Slider* slider = scene->addChild(Slider::create(
        {.track = bar(),
         .progress = bar(),
         .thumb = Sprite::create(),
         .range = {0, 8},
         .allowed = {1, 7},
         .valueChanged = [&](Slider& sender) { values.push_back(sender.getValue()); }}));
    slider->setPosition(kHere);
    tap(kNowhere);
    touch(Began, {75, 100});
    touch(Moved, kNowhere);
    touch(Moved, {0, 0});
    // The bar spans 50 to 150, so x = 75 is a quarter of the way: 2 of 8. Off the bar the finger
    // is still followed, but its value is held within 1 to 7. The first tap missed the bar and set
    // nothing.
    EXPECT_EQ(values, (std::vector<float>{2, 7, 1}));
}

} // namespace
} // namespace kelvaro
