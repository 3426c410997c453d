/*
 * Follows an investment from its list to its completion: the payment, the progress across a save,
 * the visitors it brings and the widening of the building. offer opens a suitable record for sale,
 * buy picks its row, and finish runs the progress to its end. Shared state sits in progression(),
 * center() and the calendar, which one test sets by hand so that a month begins exactly when the
 * project ends.
 */
#include "dialogs/construction/invest_list_dialog_layer.h"
#include "support/project_fixture.h"

namespace kelvaro {
namespace {

class InvestmentTest : public ProjectFixture {
protected:
    // The action value of the records that widen the building, as the view test below relies on.
    static constexpr int kWidenAction = 12;

    /// Puts the first such investment on sale, and returns a copy that outlives a load.
    template <class Test>
    static InvestmentData offer(Test test) {
        // Searches in table order and opens only the record it returns, so that its row can be
        // picked in the list.
        for (const InvestmentDBValue* record : DBHelper::getTable<InvestmentDBValue>()) {
            if (test(*record)) {
                progression().openNewItem(ItemType::Investment, record->id);
                return *record;
            }
        }
        throw std::runtime_error("there is no such investment");
    }

    // An id of 0 means no visitor, so both entries must be set for a test that expects two of them
    // to arrive.
    static InvestmentData offerTwoVisitors() {
        return offer([](const InvestmentData& i) { return i.clientIds[0] && i.clientIds[1]; });
    }

    // Picking the row is the purchase itself; there is no confirmation step, unlike in a
    // development project.
    void buy(const InvestmentData& investment) {
        player().chooseMenuItem(MenuLayer::Invest);
        pickRow(Language::nameOf(investment));
    }

    void finish() {
        playUntilPercent(&MenuLayer::getInvestingProcess, 100);
        runLastFrame();
        ASSERT_TRUE(isTextShown(Msg::InvestmentComplete));
    }

    static bool isBought(int id) { return progression().getItem(ItemType::Investment, id)->bought; }
};

TEST_F(InvestmentTest, NoRowWearsTheNewBadge) {
    startRichGame();
    player().chooseMenuItem(MenuLayer::Invest);
    EXPECT_TRUE(isTextShown(Msg::NoInvestments));
    player().confirmCards();

    // The top star level gives the list rows to show. The loop then looks at the first page, turns
    // to the next one and looks again.
    center().setStarLevel(GameCenter::kTopStarLevel);
    player().chooseMenuItem(MenuLayer::Invest);
    for (const auto arrow : {DialogLayer::NEXT, DialogLayer::PREVIOUS}) {
        EXPECT_EQ(countPictures(*findTop<InvestListDialogLayer>(), "new.png"), 0);
        player().press(arrow);
    }
}

TEST_F(InvestmentTest, IsPaidForAtOnceAndRunsAlone) {
    startRichGame();
    const InvestmentData investment = offerTwoVisitors();
    center().setMoney(investment.cost - 1);
    buy(investment);
    EXPECT_TRUE(isTextShown(Msg::NotEnoughFunds));
    EXPECT_EQ(center().getMoney(), investment.cost - 1);
    player().confirmCards();
    // The list is still open under the refusal card, so the game stays paused and the row can be
    // picked again without the menu.
    EXPECT_FALSE(screen().getIsUpdate());

    center().setMoney(investment.cost);
    pickRow(Language::nameOf(investment));
    EXPECT_EQ(center().getMoney(), 0);
    EXPECT_EQ(center().getMonthlyExpenses(), investment.cost);
    EXPECT_TRUE(screen().getIsUpdate());
    player().chooseMenuItem(MenuLayer::Invest);
    EXPECT_TRUE(isTextShown(Msg::AlreadyInvesting));
}

TEST_F(InvestmentTest, SavedHalfWayFinishesAfterALoadAndBringsItsVisitorsInOrder) {
    startRichGame();
    center().setStarLevel(1);
    const InvestmentData investment = offerTwoVisitors();
    // Counted before the purchase as a lower bound for the list after completion; an exact number
    // would depend on how many sequels the table holds.
    const auto forSale = progression().getOpenedInvestment(false).size();
    buy(investment);
    playUntilPercent(&MenuLayer::getInvestingProcess, 50);
    saveAndLoad();
    EXPECT_NEAR(screen().menuLayer->getInvestingProcess(), 50, 1);
    EXPECT_FALSE(isBought(investment.id));

    finish();
    EXPECT_TRUE(isBought(investment.id));
    EXPECT_GE(progression().getOpenedInvestment(false).size(), forSale) << "its sequels open";
    // Leaves the completion card. Every visitor then takes one more confirmation, in the order of
    // clientIds, with the game paused throughout; a last one resumes play.
    player().press(DialogLayer::CONFIRM);
    for (const int id : investment.clientIds) {
        player().press(DialogLayer::CONFIRM);
        ASSERT_TRUE(people().findClient(id));
        EXPECT_EQ(getDialogTexts().at(1), people().findClient(id)->getName());
        EXPECT_FALSE(screen().getIsUpdate());
    }
    player().press(DialogLayer::CONFIRM);
    EXPECT_TRUE(screen().getIsUpdate());

    saveAndLoad();
    EXPECT_FALSE(screen().menuLayer->isInvesting());
}

TEST_F(InvestmentTest, TheViewGrowsWithTheBuilding) {
    startRichGame();
    // Drags 300 to the right, waits half a second for the view to come to rest, and returns where
    // the building's origin then lies. The drag has to be long enough to reach the limit, or the
    // two results would not measure it.
    const auto panToLeftEdge = [this] {
        player().returnToPlay();
        player().drag({10, 340}, {310, 340});
        game().wait(0.5);
        return center().toScenePoint({0, 0}).x;
    };
    const float edge = panToLeftEdge();
    buy(offer([](const InvestmentData& i) { return i.action == kWidenAction; }));
    finish();
    EXPECT_EQ(center().centerWidth, 14);
    // The view may now be dragged two cells further than before, with a tolerance of one for
    // rounding.
    EXPECT_NEAR(panToLeftEdge(), edge + 2 * kCellSize, 1);
}

TEST_F(InvestmentTest, AMonthThatBeginsAsItEndsSavesItWithItsVisitors) {
    startRichGame();
    const InvestmentData investment = offerTwoVisitors();
    buy(investment);
    playUntilPercent(&MenuLayer::getInvestingProcess, 100);

    // The calendar is due to begin a month, and so to save, in the very frame of the end.
    GameTime& calendar = *world().gameTime;
    // The first update lets a full day's time pass from day 0, and returnToPlay clears whatever
    // card that raised. The second, on the last day of the month, stops 0.01 short of a full day,
    // so the next frames carry the calendar over into the new month.
    calendar.setDayCount(0);
    calendar.update(GameTime::getGameSpeed());
    player().returnToPlay();
    calendar.setDayCount(GameTime::kDaysPerMonth - 1);
    calendar.update(GameTime::getGameSpeed() - 0.01f);
    game().wait(1);
    ASSERT_TRUE(isTextShown(Msg::InvestmentComplete));
    EXPECT_EQ(calendar.getMonth(), 1);

    playDays(1);
    // The automatic save must hold the finished investment and its visitor, not the state from
    // just before the end.
    loadGame(SaveType::Automatic);
    EXPECT_TRUE(isBought(investment.id));
    EXPECT_TRUE(people().findClient(investment.clientIds[0]));
}

} // namespace
} // namespace kelvaro
