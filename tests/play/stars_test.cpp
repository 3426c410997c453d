/*
 * Checks the upgrade of the center from star to star and the page that sums the center up. The
 * goals are flags in Progression, which the tests raise or lower directly before going through the
 * menu, and the outcome is read from the ticks, the cards and the star level. An upgrade has the
 * goals judged anew for the next star, so flags raised once do not last.
 */
#include "dialogs/construction/upgrade_center_dialog_layer.h"
#include "support/play_fixture.h"

namespace kelvaro {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class StarsTest : public QuietPlayFixture {
protected:
    static void meetAllGoals() {
        Progression& goals = progression();
        goals.isSalesGoalMet = goals.isGameCountGoalMet = true;
        goals.isFansGoalMet = goals.isRequiredGameGoalMet = true;
    }

    void upgrade() {
        player().chooseMenuItem(MenuLayer::UpgradeCenter);
        player().press(DialogLayer::TEXT_BUTTON);
    }

    static long countTicks() { return countPictures(*Player::findTopDialog(), "tick.png"); }
};

TEST_F(StarsTest, AnyUnmetGoalRefusesTheUpgrade) {
    Progression& goals = progression();
    for (std::uint8_t* goal : {&goals.isSalesGoalMet, &goals.isGameCountGoalMet,
                               &goals.isFansGoalMet, &goals.isRequiredGameGoalMet}) {
        // All four are raised again in each round so that just one is down: the page shows 4 - 1 =
        // 3 ticks and the upgrade is refused.
        meetAllGoals();
        *goal = false;
        player().chooseMenuItem(MenuLayer::UpgradeCenter);
        EXPECT_EQ(countTicks(), 3);
        player().press(DialogLayer::TEXT_BUTTON);
        EXPECT_TRUE(isTextShown(Msg::StarGoalsNotMet));
        EXPECT_EQ(player().confirmCards(), 1);
        EXPECT_EQ(center().getStarLevel(), 0);
        EXPECT_TRUE(screen().getIsUpdate());
    }
}

TEST_F(StarsTest, TheFirstOpensInvestmentsAndTheNextGoalsAreCheckedAfresh) {
    const UpgradeData next = *DBHelper::findDBData<UpgradeDBValue>(2);
    meetAllGoals();
    // Sales already reach the figure for the second star, so after the first upgrade that goal
    // alone is ticked and the three others are down again.
    center().setMonthlySales(next.monthlySales);
    upgrade();
    EXPECT_EQ(player().confirmCards(), 2);
    player().chooseMenuItem(MenuLayer::Invest);
    EXPECT_TRUE(isTextShown(Msg::InvestmentTitle));
    player().returnToPlay();

    player().chooseMenuItem(MenuLayer::UpgradeCenter);
    EXPECT_THAT(getTexts(),
                IsSupersetOf({Utils::getFormatMoneyStr(next.monthlySales),
                              "Buy " + Progression::getGame(next.requiredGameId)->getName()}));
    EXPECT_EQ(countTicks(), 1);
    EXPECT_TRUE(progression().isSalesGoalMet);
    player().returnToPlay();

    // From the second star on an upgrade brings one card; the first brought two.
    for (int stars = 2; stars <= GameCenter::kTopStarLevel; ++stars) {
        meetAllGoals();
        upgrade();
        EXPECT_EQ(center().getStarLevel(), stars);
        EXPECT_EQ(player().confirmCards(), 1);
    }
    player().chooseMenuItem(MenuLayer::UpgradeCenter);
    EXPECT_TRUE(isTextShown(Msg::StarsAtMaximum));
}

TEST_F(StarsTest, APageWithoutItsRecordIsBlankAndCanBeLeft) {
    dropRecord<UpgradeDBValue>(1);
    // SetUp runs again so that the page is opened in a game built without the record.
    SetUp();
    player().chooseMenuItem(MenuLayer::UpgradeCenter);
    ASSERT_TRUE(findTop<UpgradeCenterDialogLayer>());
    EXPECT_FALSE(isTextShown("Buy "));
    player().press(DialogLayer::BACK);
    EXPECT_TRUE(screen().menuLayer->isShowMenuBar());
}

TEST_F(StarsTest, TheCenterPageShowsStarsAndFiguresAndLeadsBackToPlay) {
    center().setStarLevel(3);
    center().setMoney(-12'500);
    people().addPerson(ItemType::Staff, 1, 2, 3);
    player().chooseMenuItem(MenuLayer::CenterSummary);
    // At three stars two sprites are still black, standing for the stars not yet earned.
    EXPECT_THAT(findVisible<Sprite>(*Player::findTopDialog()),
                Contains(testing::Property(&Sprite::getColor, kBlack)).Times(2));

    const std::vector<std::string> texts = getDialogTexts();
    EXPECT_THAT(texts, Contains("-$12,500"));
    EXPECT_THAT(texts, IsSupersetOf({std::to_string(center().getGameCount()),
                                     Utils::getFormatMoneyStr(center().getTotalMaintainCost()),
                                     Utils::getFormatMoneyStr(people().getTotalStaffSalary())}));
    player().press(DialogLayer::CONFIRM);
    EXPECT_TRUE(screen().getIsUpdate());
}

} // namespace
} // namespace kelvaro
