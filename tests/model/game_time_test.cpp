/*
 * Checks how running time turns into days, weeks, months, years and seasons, and which changes
 * reach the delegate. The fixture is that delegate: it writes each change into one string, which
 * `run` hands over and empties after a single update.
 */
#include "model/world/game_time.h"

#include "model/value_limits.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <utility>

namespace kelvaro {
namespace {

class Calendar : public testing::Test, public GameTimeDelegate {
protected:
    Calendar() { calendar.setDelegate(this); }

    void dayChangedCallback(int from, int to) override { note('d', from, to); }
    void weekChangedCallback(int from, int to) override { note('w', from, to); }
    void monthChangedCallback(int from, int to) override { note('m', from, to); }
    void yearChangedCallback(int from, int to) override { note('y', from, to); }

    void note(char unit, int from, int to) { reports += fmt::format("{}{}>{} ", unit, from, to); }

    std::string run(float seconds) {
        calendar.update(seconds);
        return std::exchange(reports, "");
    }

    GameTime calendar{0};
    std::string reports;
};

TEST_F(Calendar, ReportsEverythingAtFirstAndThenOnlyWhatChanged) {
    GameTime::setGameSpeed(GameTime::TimeSpeed::Normal);
    EXPECT_EQ(run(2.4f), "");
    // A day lasts 2.5 seconds at normal speed. Nothing was reported before, so each unit starts
    // from 0.
    EXPECT_EQ(run(0.2f), "d0>2 w0>1 m0>1 y0>1 ");
    // Ten seconds would be four days, but one update moves on by one day at most.
    EXPECT_EQ(run(10), "d2>3 ");

    // Days count from 0 and a year has 12 * 4 * 8 = 384, so one step leads to 383, its last day,
    // and the next into year 2.
    calendar.setDayCount(382);
    run(2.5f);
    EXPECT_EQ(calendar.getTimeText(), "Y 01 M 12 W 04");
    EXPECT_EQ(run(2.5f), "d8>1 w4>1 m12>1 y1>2 ");
}

TEST_F(Calendar, NeverPassesTheLastDayThatASaveMayHold) {
    calendar.setDayCount(kLastDayCount);
    run(10);
    EXPECT_EQ(calendar.getDayCount(), kLastDayCount);
}

TEST_F(Calendar, WinterSpansTheNewYear) {
    std::string seasons;
    for (int month = 0; month < GameTime::kMonthsPerYear; ++month) {
        calendar.setDayCount(month * GameTime::kDaysPerMonth);
        seasons += std::to_string(static_cast<int>(calendar.getSeason()));
    }
    // Months 12, 1 and 2 share season 4.
    EXPECT_EQ(seasons, "441112223334");
}

} // namespace
} // namespace kelvaro
