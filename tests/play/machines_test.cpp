/*
 * Covers the machines on the floor and the dialogs about them: the info card, the level-up, the
 * machine list and the combo book. placeMachine writes round numbers into the shared type record
 * before placing, so expected texts can be worked out by hand. Tests change machines, records or
 * combos directly, open the dialog through taps, and compare its labels and what the machine holds
 * afterwards. Because the records belong to shared tables, changes to them reach every later
 * lookup in the test.
 */
#include "dialogs/construction/arcade_info_dialog_layer.h"
#include "dialogs/construction/arcade_level_up_dialog_layer.h"
#include "dialogs/construction/combo_dialog_layer.h"
#include "support/build_fixture.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

using testing::IsSupersetOf;
using LevelUp = ArcadeLevelUpDialogLayer;

constexpr Grid kCell{3, 9};
/// Of the fern and the massage seat; it is not in the book from the start.
constexpr int kQuietCorner = 7;

class MachinesTest : public BuildFixture {
protected:
    /// With round numbers, whatever the table says.
    static Game& placeMachine() {
        // The reference leads into the table itself, so these values hold for any machine of this
        // type, and they are set before the machine is placed.
        ArcadeGameDBValue& type = typeOf(kTotRocket);
        type.playPrice = 10;
        type.popular = 20;
        type.maintainFee = 100;
        type.maxPlays = 30;
        type.feverThreshold = 3;
        return place(kTotRocket, kCell);
    }

    void openLevelUp(Game& machine) {
        // Filling the count makes the level-up due at once; two frames let the game notice before
        // the cell is confirmed.
        machine.levelUpPlays = machine.levelUpPlayCnt;
        game().runFrames(2);
        player().confirmCell(kCell);
    }

    /// Slowly enough for every tap to count.
    void tapPoints(LevelUp::TAG button, int times) {
        for (int i = 0; i < times; ++i) {
            tapButton(button);
            game().wait(0.25);
        }
    }

    /// The tints of the combo page's machines, from the left.
    std::vector<Color> getMemberTints() {
        std::vector<Color> tints;
        // Tells the machine icons from the page's other pictures by their texture rectangle alone.
        for (const Sprite* sprite : findVisible<Sprite>(*findTop<ComboDialogLayer>())) {
            if (sprite->getTextureRect() == kIconRect) {
                tints.push_back(sprite->getColor());
            }
        }
        return tints;
    }

    static GameComboDBValue& quietCorner() {
        return *DBHelper::findDBData<GameComboDBValue>(kQuietCorner);
    }
};

TEST_F(MachinesTest, ASecondTapShowsTheCardWithComboBonuses) {
    Game& machine = placeMachine();
    GameComboData bonus;
    bonus.priceBonus = 1'500;
    bonus.popularBonus = 7;
    // The bonus combo is attached by hand, without neighbours on the floor, and is taken off again
    // at the end of the test.
    machine.combos.push_back(makeRef<GameCombo>(bonus));
    machine.playsLeft = 17;
    machine.levelUpPlays = 4;
    machine.currentMaintain = 12'500;

    // Moves the selection to another cell first, so that the next tap on the machine only selects
    // it and the second one opens its card.
    player().confirmCell({3, 6});
    player().tapCell(kCell);
    EXPECT_FALSE(screen().hasOpenDialog());
    player().tapCell(kCell);
    // The card adds the combo's bonuses to the type's values: 10 + 1,500 gives $1,510 and 20 + 7
    // gives 27. The 17 / 30 is the plays left out of the most possible.
    EXPECT_THAT(getTexts(),
                IsSupersetOf({"Lv.1", "Exp:4/10", "$1,510", "$12,500", "17 / 30", "3", "27"}));
    EXPECT_FALSE(screen().getIsUpdate());
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(screen().getIsUpdate());
    machine.combos.clear();
}

TEST_F(MachinesTest, TheTapThatClosesTheMenuBarOpensNoCard) {
    constexpr Grid kBesideTheMenu{3, 10};
    // Selects the cell beforehand, so the next tap on it would open the card if the menu bar did
    // not swallow it.
    player().tapCell(kBesideTheMenu);
    player().pressMenuButton();
    player().tapNode(at(kBesideTheMenu));
    EXPECT_FALSE(screen().hasOpenDialog());
    EXPECT_TRUE(screen().getIsUpdate());
    player().tapNode(at(kBesideTheMenu));
    EXPECT_TRUE(findTop<ArcadeInfoDialogLayer>());
}

TEST_F(MachinesTest, ALevelUpSharesPointsAndCarriesTheRest) {
    Game& machine = placeMachine();
    machine.playsLeft = 0;
    openLevelUp(machine);
    const int money = center().getMoney();
    EXPECT_THAT(getTexts(), IsSupersetOf({"LV.2", "5", "$20", "+8", "+$250"}));
    EXPECT_FALSE(shows(DialogLayer::BACK));

    // Nothing has been put into fun yet, so taking a point away changes no number and shows a
    // hint.
    tapPoints(LevelUp::FUN_MINUS, 1);
    EXPECT_THAT(getTexts(), IsSupersetOf<std::string>({"5", "+$250", getText(Msg::FunPointHint)}));
    // The second of two quick taps on one button is lost; the other row's is not.
    tapButton(LevelUp::HP_PLUS);
    // Lost, as it follows the tap above too quickly. In all HP goes to 1, then 3, then back to 2,
    // and fun to 1; 3 of the 5 points are spent and 2 are left.
    tapButton(LevelUp::HP_PLUS);
    tapPoints(LevelUp::FUN_PLUS, 1);
    tapPoints(LevelUp::HP_PLUS, 2);
    tapPoints(LevelUp::HP_MINUS, 1);
    EXPECT_THAT(getTexts(), IsSupersetOf({"2", "+2", "+1", "+260"}));

    // With points left over the button asks first. Going back must leave the level as it was; only
    // the second attempt, confirmed, applies it.
    player().press(DialogLayer::TEXT_BUTTON);
    EXPECT_TRUE(isTextShown(Msg::ConfirmUnspentPoints));
    player().press(DialogLayer::BACK);
    EXPECT_EQ(machine.level, 1);
    player().press(DialogLayer::TEXT_BUTTON);
    player().press(DialogLayer::CONFIRM);
    // Plays are refilled to 30 + 2, the fever threshold is 3 + 1 and the upkeep 100 + 260. The
    // money stays the same, so the level-up itself costs nothing.
    EXPECT_EQ(std::tuple(machine.level, machine.playsLeft, machine.feverThreshold,
                         machine.currentMaintain),
              std::tuple(2, 32, 4, 360));
    EXPECT_EQ(center().getMoney(), money);
    player().confirmCards();
    EXPECT_TRUE(screen().getIsUpdate());

    openLevelUp(machine);
    // The 2 unspent points are added to the 5 new ones, which makes 7.
    EXPECT_THAT(getTexts(), IsSupersetOf({"LV.3", "7", "$30", "+8", "+$100"}));
}

TEST_F(MachinesTest, ALevelUpWithAllPointsInFunWinsAFanAtOnce) {
    Game& machine = placeMachine();
    constexpr int kReporter = 1;
    // The visitor needs a threshold of 8 on this type, which the machine reaches only with all
    // five points in fun: 3 + 5.
    DBHelper::findDBData<ClientDBValue>(kReporter)->likes[0] = {machine.objectType->type, 8};
    const Client* visitor = people().activeClientWithId(kReporter);

    openLevelUp(machine);
    // One tap more than there are points; the sixth must have no effect, or the threshold would
    // pass 8.
    tapPoints(LevelUp::FUN_PLUS, 6);
    player().press(DialogLayer::TEXT_BUTTON);
    game().runFrames(2);
    EXPECT_EQ(machine.feverThreshold, 8);
    EXPECT_TRUE(visitor->getIsFans());
    EXPECT_TRUE(isTextShown(Msg::BecameFan));
    EXPECT_FALSE(screen().getIsUpdate());
    player().confirmCards();
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(MachinesTest, ALevelUpWithoutItsRecordShowsBlanksAndCanBeLeft) {
    Game& machine = placeMachine();
    // The changed id hides the record from lookups without removing it. From here on it answers
    // only to -1, which is why the last line finds it that way to restore it.
    typeOf(kTotRocket).id = -1;
    openLevelUp(machine);
    EXPECT_FALSE(findLabel("+8"));
    // Spends every point, so that leaving does not raise the question about unspent ones.
    tapPoints(LevelUp::HP_PLUS, 5);
    player().press(DialogLayer::TEXT_BUTTON);
    EXPECT_FALSE(findTop<LevelUp>());
    typeOf(-1).id = kTotRocket;
}

TEST_F(MachinesTest, TheListPagesInPlacingOrderAndComesBackFromACard) {
    ASSERT_EQ(center().getGameCount(), 6);
    // The seventh machine and the last one placed, so it is expected at the end of the list, on
    // the third page.
    place(kPopcorn, {4, 9});
    player().chooseMenuItem(MenuLayer::MachineList);
    EXPECT_FALSE(shows(DialogLayer::PREVIOUS));
    EXPECT_THAT(getTexts(), IsSupersetOf<std::string>({center().games[0]->getName(), "F.1"}));
    player().press(DialogLayer::NEXT);
    player().press(DialogLayer::NEXT);
    EXPECT_FALSE(shows(DialogLayer::NEXT));

    tapText(nameOf(kPopcorn));
    EXPECT_TRUE(findTop<ArcadeInfoDialogLayer>());
    EXPECT_TRUE(findLabel(nameOf(kPopcorn)));
    // The page label belongs to the list, which must not show through while the card is on top and
    // must be back on the same page after it.
    EXPECT_FALSE(findLabel("F.3"));
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(findLabel("F.3"));
    EXPECT_FALSE(screen().getIsUpdate());
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(screen().menuLayer->isShowMenuBar());
}

TEST_F(MachinesTest, TheComboBookWrapsAndListsAComboForGoodOnceItIsFormed) {
    const auto& table = DBHelper::getTable<GameComboDBValue>();
    // Only listed combos have a page, so the expected total is counted from the flags and not from
    // the table's size.
    const auto listed = std::count_if(table.begin(), table.end(),
                                      [](const GameComboDBValue* combo) { return combo->listed; });
    const auto showsPage = [this](auto page, auto pages) {
        return isTextShown(fmt::format("{} {}/{}", getText(Msg::Combos), page, pages));
    };
    player().chooseMenuItem(MenuLayer::ComboBook);
    player().press(DialogLayer::PREVIOUS);
    EXPECT_TRUE(showsPage(listed, listed));
    player().press(DialogLayer::NEXT);
    EXPECT_TRUE(showsPage(1, listed));
    player().returnToPlay();

    // The two members go side by side, which forms the combo and adds its page to the book.
    place(kFern, {2, 11});
    place(kKneadSeat, {2, 12});
    player().chooseMenuItem(MenuLayer::ComboBook);
    ASSERT_TRUE(showsPage(1, listed + 1));
    pageTo(Language::nameOf(quietCorner()));
    EXPECT_TRUE(isTextShown(Msg::ComboFormed));
    EXPECT_TRUE(findLabel('+' + Utils::getFormatMoneyStr(quietCorner().priceBonus)));
    EXPECT_THAT(getMemberTints(), testing::ElementsAre(kWhite, kPressedGrey));
    player().returnToPlay();

    // Taking a member away breaks the combo, but its page stays and now says so in red.
    center().removeCenterObject(2, 12, false);
    player().chooseMenuItem(MenuLayer::ComboBook);
    EXPECT_TRUE(findLabel(Language::nameOf(quietCorner())));
    EXPECT_EQ(findLabel(getText(Msg::ComboNotFormed))->getColor(), kWarningRed);

    // The added page must also outlast a new start of the game.
    startGame();
    player().chooseMenuItem(MenuLayer::ComboBook);
    EXPECT_TRUE(showsPage(1, listed + 1));
}

TEST_F(MachinesTest, TheComboBookBearsMissingRecordsAndAPageBeyondItsEnd) {
    // The first member's id is in no record, so only the fern's icon can be drawn. The book's
    // remembered page lies far past the end, and it must open on the last page instead.
    GameComboDBValue& last = *DBHelper::getTable<GameComboDBValue>().back();
    last.listed = true;
    last.memberIds = {9'999, kFern};
    world().comboBookPage = 1'000;
    player().chooseMenuItem(MenuLayer::ComboBook);
    EXPECT_TRUE(findLabel(Language::nameOf(last)));
    EXPECT_EQ(getMemberTints().size(), 1U);
    player().returnToPlay();

    // Negated ids leave the book without a page to show; turning pages must then stay at 0/0, and
    // closing must still work.
    for (GameComboDBValue* combo : DBHelper::getTable<GameComboDBValue>()) {
        combo->id = -combo->id;
    }
    player().chooseMenuItem(MenuLayer::ComboBook);
    player().press(DialogLayer::NEXT);
    EXPECT_TRUE(isTextShown(" 0/0"));
    player().press(DialogLayer::BACK);
    EXPECT_FALSE(screen().hasOpenDialog());
}

} // namespace
} // namespace kelvaro
