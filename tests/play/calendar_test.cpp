/*
 * Plays through the calendar to check what the passing of days sets off: the introduction, the
 * month's closing and settlement, fever, rescue money, fan milestones and the ending. Most tests
 * write the state they need straight into center(), people() or progression(), move time on with
 * playDays, goToDate or runFrames, and then read the outcome from shown texts, balances, music or
 * the save. Cards that come up are dismissed through player() where play has to go on.
 */
#include "data/record_file.h"
#include "model/people/client.h"
#include "support/play_fixture.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using testing::Contains;

class PlayCalendar : public QuietPlayFixture {
protected:
    void hire(int id) { people().addPerson(ItemType::Staff, id, 2, 3); }
};

using NewGame = PlayFixture;

// The name holds both a printf and an fmt placeholder, so it comes through unchanged only if it is
// never used as a format string itself.
TEST_F(NewGame, TheIntroductionIsReadOnceAndItsLastCardOpensTheCenter) {
    launch();
    director().runScene(CenterScene::scene(SaveSlot::First, SaveType::Manual, true, "100%s {}"));
    game().wait(5);
    // Five seconds pass without a day being counted: the calendar waits for the introduction.
    EXPECT_EQ(world().gameTime->getDayCount(), 0);

    for (const Msg card : {Msg::IntroWelcome, Msg::IntroGoal, Msg::IntroAfterName, Msg::IntroBuild,
                           Msg::IntroStaff, Msg::IntroBills, Msg::IntroOpenDoors}) {
        // Checked before each press, the last card's included, so only the seventh confirmation
        // can open the center.
        EXPECT_FALSE(center().getIsOpen());
        EXPECT_THAT(getTexts().back(), testing::EndsWith(getText(card)));
        EXPECT_EQ(isTextShown("100%s {}"), card == Msg::IntroWelcome || card == Msg::IntroGoal ||
                                               card == Msg::IntroAfterName);
        player().press(DialogLayer::CONFIRM);
    }
    EXPECT_TRUE(center().getIsOpen());
    EXPECT_TRUE(screen().getIsUpdate());

    playDays(1);
    // Loading must neither replay the introduction nor alter the name.
    loadGame(SaveType::Automatic);
    EXPECT_FALSE(screen().hasOpenDialog());
    EXPECT_EQ(center().getName(), "100%s {}");
}

// Day by day: dusk after 26 days, closed after 28, empty and cloudless after 29, settled after 30,
// open again after 34.
TEST_F(PlayCalendar, AMonthDarkensClosesSettlesAndOpensAgain) {
    hire(1);
    playDays(26);
    EXPECT_EQ(world().nightOverlayDirection, 1);
    playDays(2);
    EXPECT_FALSE(center().getIsOpen());
    playDays(1);
    EXPECT_FALSE(people().hasClientsInside());
    EXPECT_EQ(world().clouds.front()->getOpacity(), 0);

    // These must be read before the next day is played, because the settlement sets the monthly
    // sales back to zero.
    const int sales = center().getMonthlySales();
    const int bills = center().getTotalMaintainCost() + people().getTotalStaffSalary();
    const int money = center().getMoney();
    playDays(1);
    EXPECT_GT(sales, 0);
    // Sales were added to the money as they came in, so only the bills are taken now. With sales
    // of 900 and bills of 400 the money falls by 400, while the report shows a profit of 500.
    EXPECT_EQ(center().getMoney(), money - bills);
    EXPECT_EQ(center().reports.back()->profits.front(), sales - bills);
    EXPECT_EQ(center().getHighIncome(), sales);
    EXPECT_EQ(center().getMonthlySales(), 0);

    playDays(4);
    EXPECT_TRUE(center().getIsOpen());
    EXPECT_EQ(world().clouds.front()->getOpacity(), kOpaque);
    EXPECT_EQ(SaveFile(SaveSlot::First, SaveType::Automatic).readHeader()->month, 2);
}

TEST_F(PlayCalendar, FeverHasItsOwnMusicAlsoAfterALoadAndNoTuneRestartsByTheDay) {
    // A copy from before the three days; if it still matches afterwards, no day change has started
    // a tune.
    const auto startedBefore = game().getMusic().started;
    playDays(3);
    EXPECT_EQ(game().getMusic().started, startedBefore);

    player().returnToPlay();
    center().setFever(GameCenter::kFullFever);
    game().runFrames(1);
    EXPECT_TRUE(isTextShown(Msg::FeverStarted));
    playDays(2);
    screenshot("fever");
    player().returnToPlay();
    // Saved while the fever lasts, so that the load has to pick the music from the loaded state.
    player().chooseMenuItem(MenuLayer::Save);

    loadGame();
    EXPECT_EQ(game().getMusic().track, "3.wav");
    EXPECT_TRUE(center().getIsFever());
    playDays(23);
    EXPECT_EQ(game().getMusic().track, "2.wav");
    EXPECT_FALSE(center().getIsFever());
    EXPECT_FALSE(people().getFeverMode());
}

TEST_F(PlayCalendar, TheRescueIsPaidOnceEvenIfTheDebtOutlastsIt) {
    // Cancels the present balance, whatever it is, and leaves a debt of exactly 500,000.
    center().addMoney(-center().getMoney() - 500'000, false);
    playDays(1);
    EXPECT_TRUE(isTextShown(Msg::RescueMoney));
    player().confirmCards();
    // The balance has risen by 120,000 and is still negative, so the next day begins in debt and
    // would show a second payment.
    EXPECT_EQ(center().getMoney(), -380'000);

    center().addMoney(-1, false);
    playDays(1);
    EXPECT_FALSE(isTextShown(Msg::RescueMoney));
}

TEST_F(PlayCalendar, TheFansGoalIsRefreshedByAFanWhoBringsNobody) {
    const int goal = DBHelper::findDBData<UpgradeDBValue>(1)->fans;
    // Stops one short of the goal: with a goal of 5, visitors 1 to 4 are fans and the fifth
    // decides.
    for (int id = 1; id < goal; ++id) {
        people().activeClientWithId(id)->setIsFans(true);
    }
    Client& last = *people().activeClientWithId(goal);
    // With no visitor to bring along, the goal has to be refreshed by the new fan alone.
    last.fanRewardClient = 0;
    const auto& record = *DBHelper::findDBData<ClientDBValue>(goal);
    // The first machine becomes one this visitor likes, with a threshold just equal to the need,
    // which is enough to win the fan.
    center().games.front()->objectType = ObjectType::create(record.likes.front().target);
    center().games.front()->feverThreshold = record.likes.front().need;

    people().becomeFans(&center(), &screen());
    game().runFrames(1);

    EXPECT_TRUE(isTextShown(Msg::BecameFan));
    EXPECT_FALSE(screen().getIsUpdate());
    EXPECT_TRUE(progression().isFansGoalMet);
}

TEST_F(PlayCalendar, TheFiftiethFanIsCelebratedTheNextDayThoughItBringsNobody) {
    for (int id = 1; id <= 50; ++id) {
        people().activeClientWithId(id)->setIsFans(true);
    }
    Client* last = people().findClient(50);
    last->fanRewardClient = 0;
    // Reports the fan through the delegate interface, without waiting for a visitor to be won over
    // in play.
    static_cast<AIManagerDelegate&>(screen()).getNewFansCallback(last);
    player().confirmCards();

    goToDate(1, 1, 1, 3);
    EXPECT_TRUE(isTextShown(Msg::FiftyFans));
}

TEST_F(PlayCalendar, TheFifteenthYearEndsTheGameAndPlayGoesOn) {
    hire(1);
    goToDate(15, 1, 1, 1);

    EXPECT_EQ(Utils::loadHighestRecord()->money, center().getMoney());
    EXPECT_THAT(game().getJava().calls.back().strings, Contains("clearGame"));
    EXPECT_TRUE(isTextShown(Msg::EndingNoStars));
    // The abilities are not stored while the ending card is up; confirming the cards stores them.
    EXPECT_FALSE(Utils::loadStaffAbilities(1));

    player().confirmCards();
    EXPECT_EQ(Utils::loadStaffAbilities(1)->abilities.service, people().findStaff(1)->getService());
    EXPECT_TRUE(screen().getIsUpdate());
}

} // namespace
} // namespace kelvaro
