/*
 * Checks the center's money, month totals, yearly reports, fever gauge and repair notices, above
 * all where a value is capped or a report must not repeat. Each test drives a fresh center and
 * reads back its state, along with the counters that the fixture keeps as the center's delegate.
 * The steps build on one another, so their order decides the expected numbers.
 */
#include "model/center_fixture.h"

#include <limits>

namespace kelvaro {
namespace {

constexpr int kHighest = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();

using CenterBooks = CenterFixture;

// The balance runs 5000, -5000, -4000, 0, 1, so three changes end at zero or below. The uncounted
// 1000 and 1 stay out of the profit of 4000 - 10'000.
TEST_F(CenterBooks, OnlyCountedAmountsEnterTheMonthAndEveryEmptyTillIsReported) {
    center->setMoney(5000);
    center->addMoney(-10'000, true);
    center->addMoney(1000, false);
    center->addMoney(4000, true);
    center->addMoney(1, false);

    EXPECT_EQ(center->getMoney(), 1);
    EXPECT_EQ(center->getMonthlyExpenses(), 10'000);
    EXPECT_EQ(center->getMonthlyProfit(), -6000);
    EXPECT_EQ(brokeReports, 3);
}

TEST_F(CenterBooks, SumsStopAtTheEndsOfTheirRange) {
    center->addMoney(kHighest, true);
    center->addMoney(kHighest, true);
    EXPECT_EQ(center->getMoney(), 999'999'999);
    EXPECT_EQ(center->getMonthlySales(), kHighest);

    // The lowest int has no positive counterpart, so the expenses stop at the highest.
    center->addMoney(kLowest, true);
    put(machine(Pinball), 2, 5)->currentMaintain = kHighest;
    put(machine(Racer), 2, 6)->playPrice = kHighest;
    center->deductMaintainCost();
    EXPECT_EQ(center->getMoney(), kLowest);
    EXPECT_EQ(center->getMonthlyExpenses(), kHighest);
    // The Pair's bonus of 10 no longer fits on top of this price.
    EXPECT_EQ(center->games[1]->getFinalPrice(), kHighest);

    center->saveProfitToReport(kLowest, 1, 1);
    center->saveProfitToReport(-1, 1, 2);
    EXPECT_EQ(center->reports[1]->getYearProfit(), kLowest);
    EXPECT_EQ(center->reports[1]->getMaxAmount(), kHighest);
}

TEST_F(CenterBooks, ANewYearPushesTheReportBack) {
    center->saveProfitToReport(-7000, 3, 1);
    center->saveProfitToReport(500, 3, 12);
    // Month 13 is ignored; counted, it would make the year -6499.
    center->saveProfitToReport(1, 3, 13);
    center->addNewReport();

    EXPECT_EQ(center->reports[0]->year, 3);
    EXPECT_EQ(center->reports[0]->getYearProfit(), -6500);
    EXPECT_EQ(center->reports[0]->getMaxAmount(), 7000);
    EXPECT_EQ(center->reports[1]->getMaxAmount(), 0);
}

TEST_F(CenterBooks, AFullGaugeStartsAFeverInWhichItCanOnlyFall) {
    center->addFever(130);
    center->update(0);
    EXPECT_TRUE(center->getIsFever());
    EXPECT_EQ(center->getFever(), 100);

    center->addFever(-4);
    // Added to 96, this would fill the gauge again.
    center->addFever(5);
    center->update(0);
    EXPECT_EQ(center->getFever(), 96);
    EXPECT_TRUE(center->getIsFever());
    EXPECT_EQ(feverReports, 1);
}

TEST_F(CenterBooks, OnlyTheFirstEmptyMachineOfAGameIsReported) {
    put(machine(Pinball), 2, 5)->playsLeft = 0;
    put(machine(Pinball), 2, 7)->playsLeft = 0;
    center->update(0);
    // The counter outlives the reload, so a repeated notice would make it 2.
    reload();
    center->update(0);
    EXPECT_EQ(repairReports, 1);
}

} // namespace
} // namespace kelvaro
