/*
 * Checks how dialogs, the menu bar, build mode and the running of the game give way to one
 * another. Cards are raised by dates or by levelUp, closed with BACK or CONFIRM, and getIsUpdate
 * then tells whether play goes on. The cases cover cards lying on top of each other, over build
 * mode, and over a press that is still held.
 */
#include "support/play_fixture.h"

namespace kelvaro {
namespace {

class DialogStack : public QuietPlayFixture {
protected:
    // Raising the level by one brings up a card, which is the only reason the tests call this;
    // each call needs a new staff id.
    static void levelUp(int staffId) {
        people().addPerson(ItemType::Staff, staffId, 2, 3);
        Staff& staff = *people().findStaff(staffId);
        staff.setCurrentLv(staff.getPost(), staff.getPost(), staff.getCurrentLv() + 1);
    }

    static bool isMenuBarShown() { return screen().menuLayer->isShowMenuBar(); }
};

TEST_F(DialogStack, BackToTheMenuBarPausesAGameThatWasRunning) {
    // Cleared so that the date reached next brings up the hint with its way into a menu.
    progression().isUpgradeMenuOpened = false;
    goToDate(1, 2, 1, 1);
    ASSERT_TRUE(isTextShown(Msg::UpgradeHint));
    player().confirmCards();
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(isMenuBarShown());
    EXPECT_FALSE(screen().getIsUpdate());

    // The closing cards do not pause.
    goToDate(15, 1, 1, 1);
    // Confirms the ending's cards until a dialog that offers a way back is on top.
    while (!shows(DialogLayer::BACK)) {
        player().press(DialogLayer::CONFIRM);
    }
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(isMenuBarShown());
    EXPECT_FALSE(screen().getIsUpdate());
    player().pressMenuButton();
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(DialogStack, PlayResumesOnlyWhenTheLastOfTwoCardsIsLeft) {
    levelUp(1);
    levelUp(2);

    player().press(DialogLayer::BACK);
    // One card is still open, so the game must stay paused.
    EXPECT_FALSE(screen().getIsUpdate());
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(screen().getIsUpdate());
    EXPECT_FALSE(isMenuBarShown());
}

TEST_F(DialogStack, BuildModeGetsItsButtonAndItsPanningBackAfterACard) {
    player().chooseMenuItem(MenuLayer::Build);
    tapText("Floor");
    levelUp(1);
    player().press(DialogLayer::BACK);

    // The cell's place in the scene makes the panning visible: a drag of 30 to the left must move
    // it by exactly 30.
    const Node& cell = *center().getGrid(2, 8);
    const Point before = cell.getSceneBox().center();
    player().drag({160, 240}, {130, 240});
    EXPECT_EQ(cell.getSceneBox().center().x, before.x - 30);
    EXPECT_FALSE(screen().getIsUpdate());

    player().pressMenuButton();
    EXPECT_FALSE(center().getIsBuildMode());
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(DialogStack, APressHeldWhileACardOpensOverItDoesNothing) {
    const Point menuButton{280, 17};
    // The finger goes down before the card exists and comes up after; the release must not count
    // as a press of the button underneath.
    game().down(0, menuButton);
    levelUp(1);
    game().up(0, menuButton);
    EXPECT_FALSE(isMenuBarShown());
}

TEST_F(DialogStack, ATouchOnTheCenterClosesTheMenuBar) {
    player().pressMenuButton();
    game().tap({280, 330});
    EXPECT_FALSE(isMenuBarShown());
    EXPECT_TRUE(screen().getIsUpdate());
}

} // namespace
} // namespace kelvaro
