/*
 * Drives the menu layer on its own, by touches and direct calls, and checks what it shows and
 * reports. The fixture is the layer's delegate and notes the tag of each callback in one list, so
 * a test can tell which items fired, in what order and how often. Nodes are looked up among the
 * visible ones, so null means hidden as well as absent. Opening a sub-menu is the layer's own
 * affair and leaves no entry in the list.
 */
#include "shell/hud/menu_layer.h"

#include "data/game_setting.h"
#include "data/language.h"
#include "engine/scene/sprite.h"
#include "shell/touch_fixture.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using enum MenuLayer::TAG;
using testing::ElementsAre;
using testing::IsEmpty;

// Searches depth first, a node before its children. A hidden node cuts off its whole subtree, so a
// child whose own flag says visible is not found under it.
template <class Match>
Node* findShown(Node& node, const Match& match) {
    if (!node.isVisible()) {
        return nullptr;
    }
    if (match(node)) {
        return &node;
    }
    for (Node* child : node.getChildren()) {
        if (Node* found = findShown(*child, match)) {
            return found;
        }
    }
    return nullptr;
}

class MenuLayerTest : public TouchFixture, MenuLayerDelegate {
protected:
    // The member initializer of hud has already run the layer, which has no one to report to until
    // this call; by now reports is built too.
    MenuLayerTest() {
        hud->setDelegate(this);
        runFrames(1);
    }

    Node* find(int tag) const {
        return findShown(*hud, [tag](Node& node) { return node.getTag() == tag; });
    }

    Node* findText(std::string_view text) const {
        return findShown(*hud, [text](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->getString() == text;
        });
    }

    Node* findImage(std::string_view image, Node* under = nullptr) const {
        return findShown(under ? *under : *hud, [image](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->getTexture() && sprite->getTexture()->getName() == image;
        });
    }

    // A failed ASSERT returns from this helper only, so the test itself goes on after a missing
    // item. Press and release take one frame each.
    void tap(int tag) {
        ASSERT_TRUE(find(tag)) << tag;
        const Point at = find(tag)->getSceneBox().center();
        press(at);
        release(at);
    }

    // Compares the place of the arrow's parent with the item's. Call it only while both are shown.
    bool isCursorAt(int tag) const {
        return findImage("arrow_4.png")->getParent()->getPosition() ==
               find(tag)->getPosition() + Point{125, -12};
    }

    MenuLayer* hud = run<MenuLayer>();
    /// A countdown's end is noted as its widget's tag.
    std::vector<int> reports;

private:
    void menuLayerMenuButtonSelectCallback(MenuLayer*, MenuLayer::TAG tag) override {
        reports.push_back(tag);
    }
    void menuLayerRightButtonSelectCallback(MenuLayer*, MenuLayer::TAG tag) override {
        reports.push_back(tag);
    }
    void menuLayerItemSelectCallback(MenuLayer*, MenuLayer::TAG tag) override {
        reports.push_back(tag);
    }
    void menuLayerDevelopingCompletedCallback(MenuLayer*) override {
        reports.push_back(DevelopWidget);
    }
    void menuLayerInvestingCompletedCallback(MenuLayer*) override {
        reports.push_back(InvestWidget);
    }
};

TEST_F(MenuLayerTest, SubMenusOpenOneAtATimeAndCloseBeforeTheBar) {
    tap(MenuButton);
    tap(Manage);
    EXPECT_TRUE(isCursorAt(HireStaff));
    EXPECT_FALSE(find(UpgradeCenter));
    tap(System);
    EXPECT_FALSE(find(HireStaff));
    tap(Help);
    EXPECT_FALSE(find(Help));

    // Set while the sub-menu is closed; the next tap on Manage takes both up.
    hud->showUpgradeItem = true;
    hud->newBadges[MenuLayer::UpgradeBadge] = true;
    tap(Manage);
    ASSERT_TRUE(find(UpgradeCenter));
    EXPECT_TRUE(findImage("new.png", find(UpgradeCenter)));
    EXPECT_FALSE(findImage("new.png", find(ChangeJobs)));

    // With a sub-menu open, the button closes just that and the cursor returns to the item it came
    // from. The next press closes the bar, and both presses are reported.
    tap(MenuButton);
    EXPECT_FALSE(find(HireStaff));
    EXPECT_TRUE(isCursorAt(Manage));
    tap(MenuButton);
    EXPECT_FALSE(find(Build) || find(RightButton));
    EXPECT_THAT(reports, ElementsAre(MenuButton, Help, MenuButton, MenuButton));
}

TEST_F(MenuLayerTest, MenuButtonOpensABarThatWasHiddenWithASubMenuOpen) {
    tap(MenuButton);
    tap(Info);
    tap(RightButton);
    hud->hideMenuBar();
    // The sub-menu that went away with the bar must not use up this press: the bar has to open at
    // once.
    tap(MenuButton);
    EXPECT_TRUE(hud->isShowMenuBar());
    EXPECT_THAT(reports, ElementsAre(MenuButton, RightButton, MenuButton));
}

TEST_F(MenuLayerTest, ItemHeldWhileTheBarClosesDoesNotFire) {
    hud->showMenuBar();
    // Taken now, since find() returns null for the item once the bar is hidden.
    const Point at = find(System)->getSceneBox().center();
    press(at);
    EXPECT_TRUE(isCursorAt(System));
    move(find(Build)->getSceneBox().center());
    EXPECT_TRUE(isCursorAt(Build));
    hud->hideMenuBar();
    release(at);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(MenuLayerTest, ColumnClosesUpOverItemsNotOnOffer) {
    struct Case {
        bool landscape, develop, invest;
        float manage, info, comboBook;
    };
    hud->showMenuBar();
    tap(Info);
    // Develop stands above Manage, and Invest between Manage and Info. A portrait row is 35
    // points: without Invest only Info rises, from 258 to 293, while without Develop Manage rises
    // too, from 328 to 363. ComboBook, in the sub-menu of Info, is level with Info in portrait and
    // with Manage in landscape.
    for (const Case& each : {Case{false, true, true, 328, 258, 258},
                             {false, true, false, 328, 293, 293},
                             {false, false, true, 363, 293, 293},
                             {true, true, true, 222, 155, 222},
                             {true, false, false, 255, 221, 255}}) {
        // No frame follows, so changeOrientation() itself has to apply the new size and flags.
        director().setDesignSize(each.landscape ? Size{480, 320} : Size{320, 480});
        hud->showDevelopItem = each.develop;
        hud->showInvestItem = each.invest;
        hud->changeOrientation();
        EXPECT_EQ(find(Develop) != nullptr, each.develop);
        EXPECT_EQ(find(Invest) != nullptr, each.invest);
        EXPECT_EQ(find(Manage)->getPosition().y, each.manage);
        EXPECT_EQ(find(Info)->getPosition().y, each.info);
        EXPECT_EQ(find(ComboBook)->getPosition().y, each.comboBook);
    }
}

TEST_F(MenuLayerTest, InLandscapeMoneyAndDateLieOnTheirBarAboveAllElse) {
    // The band is known by its size. In portrait it lies at the top: 480 - 79 = 401.
    const auto findBand = [this] {
        return findShown(*hud, [](Node& node) { return node.getContentSize() == Size{320, 79}; });
    };
    hud->showMenuBar();
    hud->showDevelopingProcess("", 0, 30);
    hud->showDevelopBar(true);
    hud->showInvestBar(true);
    ASSERT_TRUE(findBand());
    EXPECT_EQ(findBand()->getSceneBox(), (Rect{0, 401, 320, 79}));

    turnToLandscape();
    const Rect bar = findImage("interface_h.png")->getSceneBox();
    EXPECT_EQ(bar, (Rect{0, 288, 480, 32}));
    EXPECT_TRUE(bar.contains(find(MoneyLabel)->getSceneBox().center()));
    EXPECT_TRUE(bar.contains(find(DateLabel)->getSceneBox().center()));
    EXPECT_LE(find(Build)->getPosition().y, bar.y);
    // Both progress bars were on in portrait, but give way to the open menu bar after the turn.
    // With that hidden they can be shown again, 22 points apart.
    EXPECT_FALSE(find(DevelopBar) || find(InvestBar));
    hud->hideMenuBar();
    hud->showDevelopBar(true);
    hud->showInvestBar(true);
    EXPECT_EQ(find(DevelopBar)->getPosition(), (Point{0, 265}));
    EXPECT_EQ(find(InvestBar)->getPosition(), (Point{0, 243}));
    EXPECT_FALSE(findBand() || find(BottomBar));
}

TEST_F(MenuLayerTest, CountdownsRunApartOnlyWhileAllowedAndEndOnce) {
    hud->showMenuBar();
    hud->showDevelopingProcess("", 40, 30);
    hud->showInvestingProcess("", 0, 60);
    // One investment is running already, so this call must change nothing: the 15% below is 9 of
    // 60 seconds, counted from 0 and not from 90.
    hud->showInvestingProcess("", 90, 1);
    runFrames(60);
    EXPECT_TRUE(findText("40%"));

    hud->timersRunning = true;
    // Nine seconds at 30 frames each, and two frames to spare. The duration covers the full 100%,
    // so 9 of 30 seconds add 30 to the 40 at the start.
    runFrames(9 * 30 + 2);
    EXPECT_EQ(hud->getDevelopingProcess(), 70);
    EXPECT_TRUE(findText("70%") && findText("15%"));
    // Makes 538 frames. The 60% that were left take 18 seconds, or 540 frames, so the end is just
    // ahead.
    runFrames(9 * 30 - 4);
    EXPECT_THAT(reports, IsEmpty());
    runFrames(30);
    EXPECT_THAT(reports, ElementsAre(DevelopWidget));
    EXPECT_FALSE(hud->isDeveloping() || find(DevelopWidget));
    EXPECT_EQ(hud->getDevelopingProcess(), 0);
    // Makes 1828 frames in all, past the 1800 of the investment. A second DevelopWidget in the
    // list would mean an end reported twice.
    runFrames(42 * 30);
    EXPECT_THAT(reports, ElementsAre(DevelopWidget, InvestWidget));
}

TEST_F(MenuLayerTest, ToastsStackExpireAndFollowATurn) {
    const auto placeOf = [this](std::string_view text) {
        return findText(text)->getParent()->toScenePoint({});
    };
    hud->addTextMessage("first");
    runFrames(30);
    hud->addTextMessage("second");
    EXPECT_EQ(placeOf("second"), (Point{0, 94}));
    // The first toast is now 95 frames old and gone, the second 65 and still there. It has dropped
    // by one row of 22 points, from 94 to 72.
    runFrames(65);
    EXPECT_FALSE(findText("first"));
    EXPECT_EQ(placeOf("second"), (Point{0, 72}));
    turnToLandscape();
    // Centred across the wider screen: (480 - 320) / 2 = 80.
    EXPECT_EQ(placeOf("second"), (Point{80, 22}));
}

TEST_F(MenuLayerTest, TextsFollowTheLanguage) {
    // Ending in Chinese does no harm to later tests, as the base fixture's constructor sets
    // English again.
    for (const int language : {GameSetting::kEnglish, GameSetting::kChinese}) {
        GameSetting::setLanguage(language);
        hud->hideMenuBar();
        EXPECT_TRUE(findText(Language::load(Msg::Fever)) && findText(Language::load(Msg::Menu)));
        hud->showMenuBar();
        EXPECT_TRUE(findText(Language::load(Msg::Build)) && findText(Language::load(Msg::Back)));
    }
}

} // namespace
} // namespace kelvaro
