/*
 * Checks what saving does when a write fails, when a file sits in the wrong slot, and when a game
 * is left for the title and loaded again. The first number in a save's name is its slot and the
 * second its type: 0 for automatic, 1 for manual. Failures are made by blocking writes to a named
 * file.
 */
#include "support/play_fixture.h"

namespace kelvaro {
namespace {

class Saving : public QuietPlayFixture {
protected:
    static std::optional<std::string> read(std::string_view file) {
        return director().getFiles().read(file);
    }
};

TEST_F(Saving, AFailedSaveSaysSoAndKeepsTheOldFile) {
    player().chooseMenuItem(MenuLayer::Save);
    EXPECT_TRUE(isTextShown(Msg::Saved));
    const auto saved = read("save_0_1.dat");
    // A day more of play makes the game differ from its file, so a write that got through would
    // show in the comparison.
    playDays(1);
    player().returnToPlay();

    dataDirectory.blockWrites("save_0_1.dat");
    player().chooseMenuItem(MenuLayer::Save);

    EXPECT_TRUE(isTextShown(Msg::SaveFailed));
    EXPECT_FALSE(isTextShown(Msg::Saved));
    EXPECT_EQ(read("save_0_1.dat"), saved);
}

TEST_F(Saving, AFailedAutomaticSaveIsToldOnceAndAFailedCarryOverToo) {
    dataDirectory.blockWrites("save_0_0.dat");
    dataDirectory.blockWrites("staffSave.dat");
    playDays(1);
    EXPECT_TRUE(isTextShown(Msg::AutoSaveFailed));

    // The automatic save is still blocked here, but its notice must not come a second time.
    goToDate(15, 1, 1, 1);
    EXPECT_FALSE(isTextShown(Msg::AutoSaveFailed));
    while (!isTextShown(Msg::CarryOverFailed)) {
        player().press(DialogLayer::CONFIRM);
    }
}

TEST_F(Saving, TheSaveOfAnotherSlotStartsNoGameInItsPlace) {
    player().chooseMenuItem(MenuLayer::Save);
    // The content is a good save of the first slot; only its place is wrong. The scene must come
    // back null.
    dataDirectory.write("save_1_1.dat", *read("save_0_1.dat"));

    EXPECT_FALSE(CenterScene::scene(SaveSlot::Second, SaveType::Manual, false, ""));
}

TEST_F(Saving, OnlyTheConfirmOfItsOwnCardLeavesForTheTitle) {
    player().chooseMenuItem(MenuLayer::BackToTitle);
    // Lays another card over the question about leaving. Confirming that card must not count as
    // the answer to the question beneath it.
    static_cast<AIManagerDelegate&>(screen()).getFirstClientCallback(nullptr);
    player().press(DialogLayer::CONFIRM);
    ASSERT_NE(Player::findPlayScreen(), nullptr);

    player().press(DialogLayer::BACK);
    EXPECT_TRUE(screen().menuLayer->isShowMenuBar());
    EXPECT_FALSE(screen().getIsUpdate());

    player().chooseMenuItem(MenuLayer::BackToTitle);
    player().press(DialogLayer::CONFIRM);
    EXPECT_EQ(Player::findPlayScreen(), nullptr);
}

TEST_F(Saving, TheGameThatWasLeftIsFreedAndTheNextGetsItsOwnRegistry) {
    playDays(8);
    player().returnToPlay();
    player().chooseMenuItem(MenuLayer::Save);
    player().confirmCards();
    // Set after the save, so it lives only in memory. If it showed up in the loaded game, the old
    // registry would have been carried over.
    progression().isBridgeOpened = true;
    const Ref<Counted> calendar = world().gameTime;
    const Ref<Counted> registry = world().progression;
    const Ref<Counted> visitor = people().getPersons().back();

    player().chooseMenuItem(MenuLayer::BackToTitle);
    player().press(DialogLayer::CONFIRM);
    for (const Counted* kept : {calendar.get(), registry.get(), visitor.get()}) {
        // The one count left is the reference taken above; a higher one would mean something still
        // holds on to the old game.
        EXPECT_EQ(kept->getRefCount(), 1);
    }

    director().runScene(CenterScene::scene(SaveSlot::First, SaveType::Manual, false, ""));
    game().runFrames(1);
    EXPECT_TRUE(progression().isIntroShown);
    EXPECT_FALSE(progression().isBridgeOpened);
}

} // namespace
} // namespace kelvaro
