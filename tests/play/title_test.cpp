/*
 * Plays the title scene by touch, from the moving cover through the slot dialog to naming,
 * starting, saving and continuing a game. The tests place save files in the data directory or let
 * the game make them, walk the dialogs by item tag, then check labels, cursor, music, calls to the
 * Java side and the files left behind. Files are written before the slot dialog opens, and
 * openSlots() waits until the title's buttons are there.
 */
#include "data/record_file.h"
#include "model/world/save_file.h"
#include "shell/hud/menu_layer.h"
#include "shell/title/cover_person.h"
#include "shell/title/cover_scene.h"
#include "shell/title/naming_bridge.h"
#include "support/game_fixture.h"

#include <set>
#include <thread>

namespace kelvaro {
namespace {

using Call = RecordingJava::Call;
using testing::ElementsAre;
using enum ResumeDialogLayer::ItemTag;

const SaveFile kAutomatic(SaveSlot::First, SaveType::Automatic);
const SaveFile kManual(SaveSlot::First, SaveType::Manual);

class TitleTest : public GameFixture {
protected:
    /// A header with no world behind it: enough for a card, and damaged for a game.
    void writeHeader(const SaveFile& file, const SaveHeader& header = {"Pixel Pit", 1, 1, 1, 0}) {
        dataDirectory.write(file.getName(), asBytes(header));
    }

    static bool exists(const SaveFile& file) {
        return director().getFiles().exists(file.getName());
    }

    // The menu is still hidden 1.3 seconds after the start and there at 1.5, so an earlier tap
    // would find no button and throw.
    void openSlots() {
        game().wait(1.5);
        tapButton(CoverScene::StartButton);
    }

    // Needs a slot without an automatic save: with a file there, the same card continues that game
    // instead.
    void openNaming() {
        openSlots();
        tapButton(AutomaticCard);
    }

    // Takes the first match in drawing order, where tapButton() takes the last, so the tag should
    // be unique among the visible items.
    MenuItem* getItem(int tag) {
        for (MenuItem* item : findVisible<MenuItem>(getScene())) {
            if (item->getTag() == tag) {
                return item;
            }
        }
        throw std::runtime_error("no such item");
    }

    Point getCenter(int tag) { return getItem(tag)->getSceneBox().center(); }

    // Takes the last child of the item's grandparent for the cursor, so a node added behind it
    // there would break the check.
    bool isCursorAt(int tag) {
        const Node* cursor = getItem(tag)->getParent()->getParent()->getChildren().back();
        return cursor->getPosition() == getItem(tag)->getPosition() + Point{112, 10};
    }
};

TEST_F(TitleTest, RevealsItsMenuToItsMusicAndTurnsWithTheWindow) {
    game().wait(1.3);
    EXPECT_FALSE(isTextShown(Msg::Start));
    EXPECT_EQ(game().getMusic().track, "1.mp3");
    game().wait(0.2);
    EXPECT_EQ(getCenter(CoverScene::CreditsButton), (Point{160, 74}));

    tapButton(CoverScene::StartButton);
    // Turned while the slot dialog hides the menu, which must still be laid out anew when BACK
    // shows it: x goes from 160, half of 320, to 240, half of 480.
    game().resize(960, 640);
    game().runFrames(1);
    EXPECT_FALSE(isTextShown(Msg::Start));
    tapButton(DialogLayer::BACK);
    EXPECT_EQ(getCenter(CoverScene::CreditsButton), (Point{240, 46}));
    EXPECT_THAT(director().getTextures().getMissing(), testing::IsEmpty());
}

TEST_F(TitleTest, WalkersKeepComingAndUseTheDoor) {
    std::set<CoverPerson*> atDoor;
    for (int second = 0; second < 180; ++second) {
        game().wait(1);
        for (CoverPerson* walker : findVisible<CoverPerson>(getScene())) {
            ASSERT_LT(walker->getPosition().y, 93);
            // Within 15 points of the door at one of the once-a-second samples counts; the set
            // keeps a walker who lingers from counting twice.
            if (distance(walker->getPosition(), {160, 92}) < 15) {
                atDoor.insert(walker);
            }
        }
    }
    EXPECT_GT(atDoor.size(), 10U);
    EXPECT_GT(findVisible<CoverPerson>(getScene()).size(), 20U);
}

TEST_F(TitleTest, CardsShowTheirHeadersAndTheCursorMarksTheLaterSave) {
    writeHeader(kAutomatic, {"Pixel Pit", 3, 12, 4, 1234567});
    // Braces and percent signs must reach the card as typed, not act as format directives. Year 12
    // beats year 3 although its month is lower, so the cursor belongs here.
    writeHeader(kManual, {"100% {} %s", 12, 1, 2, -1500});
    // Two equal headers: the tie goes to the automatic card, seen once PREVIOUS wraps from 1/3 to
    // 3/3.
    writeHeader({SaveSlot::Third, SaveType::Automatic});
    writeHeader({SaveSlot::Third, SaveType::Manual});
    openSlots();
    EXPECT_THAT(getTexts(),
                testing::IsSupersetOf({"Slot 1/3", "Pixel Pit", "$1,234,567", "Y03 M12 W04",
                                       "100% {} %s", "-$1,500", "Y12 M01 W02"}));
    EXPECT_TRUE(isCursorAt(ManualCard));

    tapButton(DialogLayer::PREVIOUS);
    EXPECT_TRUE(isTextShown("3/3") && isCursorAt(AutomaticCard));
    tapButton(DialogLayer::PREVIOUS);
    EXPECT_TRUE(isTextShown("2/3") && isTextShown(Msg::EmptySave));
    EXPECT_FALSE(isTextShown("$"));
}

TEST_F(TitleTest, ATouchThatClosesTheOptionsLeavesTheCursorAtTheCardUnderIt) {
    writeHeader(kAutomatic);
    // Year 2 puts the cursor on the manual card at first, so finding it on the other one later
    // proves that the closing touch moved it.
    writeHeader(kManual, {"Pixel Pit", 2, 1, 1, 0});
    openSlots();
    tapButton(ManualCard);
    ASSERT_TRUE(isTextShown(Msg::Continue));
    tapButton(AutomaticCard);
    EXPECT_FALSE(isTextShown(Msg::Continue));
    EXPECT_TRUE(isCursorAt(AutomaticCard));
    EXPECT_TRUE(findTop<ResumeDialogLayer>());
}

TEST_F(TitleTest, ANameWithNoEndIsReadNoFurtherThanItsFieldAndFitsItsCard) {
    // No field holds a terminator, so a read that looked for one would run past the name into the
    // numbers behind it.
    dataDirectory.write(kManual.getName(), std::string(sizeof(SaveHeader), 'W'));
    openSlots();
    const Label* name = findLabel(std::string(sizeof(CenterName), 'W'));
    ASSERT_TRUE(name);
    const Rect box = name->getSceneBox();
    EXPECT_TRUE(getItem(ManualCard)->getSceneBox().contains({box.x + box.width, box.y}));
}

TEST_F(TitleTest, DeletingAsksFirstAndRemovesOnlyTheManualSave) {
    writeHeader(kAutomatic);
    writeHeader(kManual);
    openSlots();
    tapButton(ManualCard);
    // With the options open, a tap on NEXT closes them and does not turn the page.
    tapButton(DialogLayer::NEXT);
    EXPECT_TRUE(isTextShown("1/3"));
    EXPECT_FALSE(isTextShown(Msg::DeleteSave));

    for (const auto answer : {DialogLayer::BACK, DialogLayer::CONFIRM}) {
        // In the second round this shows that BACK kept the file.
        EXPECT_TRUE(exists(kManual));
        tapButton(ManualCard);
        tapButton(DeleteOption);
        EXPECT_TRUE(isTextShown(Msg::ConfirmDeleteSave));
        tapButton(answer);
    }
    EXPECT_FALSE(exists(kManual));
    EXPECT_TRUE(exists(kAutomatic) && isTextShown(Msg::EmptySave));
}

TEST_F(TitleTest, ASecondFingerCannotOpenDeleteWhileNextIsHeld) {
    writeHeader(kManual);
    writeHeader({SaveSlot::Second, SaveType::Manual});
    openSlots();
    const Point next = getCenter(DialogLayer::NEXT);
    game().down(1, next);
    tapButton(ManualCard);
    // Aimed by point, since tapButton() would throw when the options are rightly not on screen.
    game().tap({220, 162});
    game().up(1, next);
    EXPECT_FALSE(findTop<MessageDialogLayer>());
    EXPECT_TRUE(isTextShown("2/3"));
}

TEST_F(TitleTest, ANewGameOverASaveAsksFirst) {
    writeHeader(kAutomatic);
    openSlots();
    // The slot has no manual save, but its automatic one is enough to bring the question.
    tapButton(ManualCard);
    EXPECT_TRUE(isTextShown(Msg::ConfirmNewGame));
    tapButton(DialogLayer::BACK);
    EXPECT_TRUE(findTop<ResumeDialogLayer>());
    tapButton(ManualCard);
    tapButton(DialogLayer::CONFIRM);
    EXPECT_FALSE(findTop<ResumeDialogLayer>());
    tapButton(NamingDialogLayer::CancelButton);

    writeHeader(kManual);
    // Empty on purpose: the file's presence alone changes the question.
    dataDirectory.write(Utils::kStaffSaveFile, "");
    tapButton(CoverScene::StartButton);
    tapButton(ManualCard);
    tapButton(NewGameOption);
    EXPECT_TRUE(isTextShown(Msg::ConfirmNewGameWithStaff));
}

TEST_F(TitleTest, TheNameIsTypedOnTheJavaSideAndCutBetweenCharacters) {
    launch("zh");
    openNaming();
    tapText("Kip");
    EXPECT_THAT(game().getJava().calls, ElementsAre(Call{"openNamingDialog", {"Kip", "CHI"}}));
    game().deliverName("");
    game().runFrames(1);
    EXPECT_TRUE(findLabel("Kip"));

    // The prefix has 3 bytes and each character 3 more in UTF-8, so the loop stops at 3 + 15 * 3 =
    // 48 and the x makes 49. The character added at delivery would make 52 and must vanish whole,
    // not leave a broken piece.
    std::string kept = "%n{";
    while (kept.size() < 48) {
        kept += "樂";
    }
    kept += "x";
    // The name may arrive before or after the frame that runs meanwhile has looked for it, hence
    // another frame after join().
    std::thread typist([&kept] { deliverCenterName(kept + "園"); });
    game().runFrames(1);
    typist.join();
    game().runFrames(1);
    ASSERT_TRUE(findLabel(kept));
    EXPECT_LT(findLabel(kept)->getSceneBox().width, 208);

    tapButton(NamingDialogLayer::OkButton);
    // Starting again on the same files shows that the accepted name was stored, not just kept in
    // memory.
    launch();
    openNaming();
    EXPECT_TRUE(findLabel(kept));
}

TEST_F(TitleTest, AnEmptyNameIsRefused) {
    game();
    director().getStore().setString("LastName1", "");
    openNaming();
    tapButton(NamingDialogLayer::OkButton);
    EXPECT_TRUE(isTextShown(Msg::NameRequired));
    EXPECT_THAT(game().getJava().calls, testing::IsEmpty());
}

TEST_F(TitleTest, ANamedCenterIsSavedInItsSlotAndContinuedFromTheTitle) {
    openSlots();
    tapButton(DialogLayer::NEXT);
    tapButton(ManualCard);
    game().deliverName("Pixel Pit");
    tapButton(NamingDialogLayer::OkButton);
    EXPECT_THAT(game().getJava().calls, ElementsAre(Call{"logEvent", {"newGame"}}));
    EXPECT_EQ(game().getMusic().track, "");
    game().wait(1.7);
    EXPECT_TRUE(findLabel("Loading..."));
    game().wait(0.5);
    // tapButton() throws when no CONFIRM is shown, so fewer than seven cards would end the test
    // here.
    for (int introductionCard = 0; introductionCard < 7; ++introductionCard) {
        tapButton(DialogLayer::CONFIRM);
    }
    tapButton(MenuLayer::MenuButton);
    tapButton(MenuLayer::System);
    tapButton(MenuLayer::RightButton);
    tapButton(DialogLayer::CONFIRM);

    // The sub-menu that was open during the save must not use up this press.
    tapButton(MenuLayer::MenuButton);
    tapButton(MenuLayer::System);
    tapButton(MenuLayer::BackToTitle);
    tapButton(DialogLayer::CONFIRM);

    openSlots();
    EXPECT_EQ(game().getMusic().track, "1.mp3");
    EXPECT_FALSE(isTextShown("Pixel Pit"));
    tapButton(DialogLayer::NEXT);
    EXPECT_TRUE(isTextShown("Pixel Pit"));
    tapButton(ManualCard);
    tapButton(ContinueOption);
    game().wait(2.2);
    EXPECT_TRUE(findTop<MenuLayer>());
    EXPECT_FALSE(findTop<MessageDialogLayer>());
}

TEST_F(TitleTest, ADamagedSaveIsToldAndLeadsBackWithNoFileChanged) {
    const SaveHeader header{"Pixel Pit", 2, 3, 4, 5};
    writeHeader(kAutomatic, header);
    writeHeader(kManual, header);
    // An automatic save is continued by its card alone, a manual one through its options. The
    // first entry names its type so that the list's type can be deduced.
    for (const std::vector<int>& road :
         {std::vector<int>{AutomaticCard}, {ManualCard, ContinueOption}}) {
        openSlots();
        for (const int tag : road) {
            tapButton(tag);
        }
        game().wait(10);
        EXPECT_TRUE(isTextShown(Msg::SaveDamaged));
        tapButton(DialogLayer::CONFIRM);
        ASSERT_TRUE(findTop<CoverScene>());
        for (const SaveFile& file : {kAutomatic, kManual}) {
            EXPECT_EQ(director().getFiles().read(file.getName()), asBytes(header));
        }
    }
    const Call continued{"logEvent", {"continueGame"}};
    // The event is logged for the attempt, so a load that fails counts too.
    EXPECT_THAT(game().getJava().calls, ElementsAre(continued, continued));
}

} // namespace
} // namespace kelvaro
