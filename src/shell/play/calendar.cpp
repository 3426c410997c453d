/*
 * Drives everything on the play screen that hangs on the calendar. GameTime calls back as a day,
 * week, month or year turns, and the day's callback does most of the work: it tells waiting news,
 * drains the fever gauge and walks the last week of the month through nightfall, closing and
 * settlement, until the next month brings back light and visitors. Other handlers only set pending
 * flags, which are told and cleared here on the next day. The turn of the month ends in an
 * automatic save, and the turn after the last year puts up the closing cards and records the
 * result.
 */
#include "shell/play/center_scene.h"

#include "shell/kit/analytics.h"

#include <fmt/core.h>

#include <utility>

namespace kelvaro {
namespace {

// Days of a month's last week.
constexpr int kNightfallDay = 3;
constexpr int kClosingDay = 5;
// The books close as this day begins, so whatever it still adds to sales or expenses counts
// towards the next month.
constexpr int kSettlementDay = 7;

// The ending comes as year 15 begins, not within year 14.
constexpr int kLastYear = 14;
constexpr int kFeverLostEachDay = 4;
constexpr int kFeverWonEachMonth = 2;

// Any level between none and the top is set between two texts, so 3 stars reads as the first text,
// "3", then the second.
std::string describeStars(int stars) {
    if (stars == GameCenter::kTopStarLevel) {
        return Language::load(Msg::EndingFiveStars);
    }
    if (stars == 0) {
        return Language::load(Msg::EndingNoStars);
    }
    return fmt::format("{}{}{}", Language::load(Msg::EndingBeforeStars), stars,
                       Language::load(Msg::EndingAfterStars));
}

} // namespace

void CenterScene::dayChangedCallback(int oldDay, int newDay) {
    showPendingMessages();
    drainFever();

    // The week narrows the day down: day 3 brings nightfall only in the month's last week, and
    // passes without effect in the others.
    const int week = gameWorld->gameTime->getWeek();
    const bool isLastWeek = week == GameTime::kWeeksPerMonth;
    if (isLastWeek && newDay == kNightfallDay) {
        gameWorld->nightOverlayDirection = 1;
    } else if (isLastWeek && newDay == kClosingDay) {
        getCenter().setIsOpen(false);
    } else if (isLastWeek && newDay == kSettlementDay) {
        settleMonth();
    } else if (week == 1 && oldDay == GameTime::kDaysPerWeek) {
        gameWorld->nightOverlayDirection = -1;
        getCenter().setIsOpen(true);
    }
}

void CenterScene::showPendingMessages() {
    // Showing the notice pays nothing yet. It only lets payRescueMoney() pay when a message card
    // is confirmed, and that clears rescueArmed_.
    if (rescueArmed_) {
        showNotice(Msg::RescueMoney);
        rescueMessageShown_ = true;
    }
    // The exchange comes first, so the pending flag is dropped even when the registry says that
    // the message was shown before.
    if (std::exchange(bridgeMessagePending_, false) && !getProgression().isBridgeMsgShown) {
        showMessageDialog(Msg::BridgeOpenedTitle, Msg::BridgeOpened);
        getProgression().isUnreachableMsgShown = true;
    }
    if (std::exchange(fans50MessagePending_, false)) {
        showNotice(Msg::FiftyFans);
    } else if (std::exchange(fans100MessagePending_, false)) {
        showNotice(Msg::HundredFans);
    }
    if (std::exchange(specialClientMessagePending_, false)) {
        showNotice(Msg::SpecialVisitorArrived);
    }
}

void CenterScene::drainFever() {
    GameCenter& center = getCenter();
    if (getPeople().getFeverMode()) {
        center.addFever(-kFeverLostEachDay);
    }
    // Checked outside fever mode too, so an empty gauge ends the day at exactly 0 with the center,
    // the people and the screen agreeing that there is no fever.
    if (center.getFever() <= 0) {
        center.setFever(0);
        center.setIsFever(false);
        setFeverMode(false);
    }
}

void CenterScene::settleMonth() {
    GameCenter& center = getCenter();
    // Upkeep and salaries are taken before the figures are read, so that whatever they change is
    // in the report, the dialog and the records.
    center.deductMaintainCost();
    getPeople().deductStaffSalary();

    const int sales = center.getMonthlySales();
    const int expenses = center.getMonthlyExpenses();
    const int profit = center.getMonthlyProfit();
    const GameTime& calendar = *gameWorld->gameTime;
    center.saveProfitToReport(profit, calendar.getYear(), calendar.getMonth());
    showMonthlyDialog(sales, expenses, profit);
    center.setHighIncome(sales);
    center.setHighExpense(expenses);
    center.setHighProfit(profit);
    // At the top star level there are no further goals, and the pointer is null.
    if (const auto* goals = findNextUpgrade(); goals && sales >= goals->monthlySales) {
        getProgression().isSalesGoalMet = true;
    }
    // Cleared last: the report, the records and the sales goal all need the month's figures.
    center.setMonthlySales(0);
    center.setMonthlyExpenses(0);
}

void CenterScene::weekChangedCallback(int /*oldWeek*/, int /*newWeek*/) {
    gameWorld->eventManager->update();
}

void CenterScene::eventLaunchCallback(Counted* /*sender*/, Event* event) {
    getCenter().addFever(event->fever);
    showMessageDialog(Msg::EventTitle, event->getName());
}

void CenterScene::monthChangedCallback(int oldMonth, int newMonth) {
    // January turns into February every year; the registry's flag keeps the hint to the first
    // time.
    if (oldMonth == 1 && newMonth == 2 && !getProgression().isUpgradeMenuOpened) {
        getProgression().isUpgradeMenuOpened = true;
        showNotice(Msg::UpgradeHint, Pausing::Yes, FollowUp::OpenUpgrade);
    }
    if (getPeople().getFeverMode() && getCenter().getFever() < GameCenter::kFullFever) {
        getCenter().addFever(kFeverWonEachMonth);
    }
    // Saved last, so that the opened upgrade menu and the fever just won are part of the save.
    autoSave();
}

void CenterScene::yearChangedCallback(int oldYear, int newYear) {
    if (newYear > 1) {
        getCenter().addNewReport();
    }
    // Only the single step from year 14 to 15 matches, so the ending does not come again in later
    // years.
    if (oldYear == kLastYear && newYear == kLastYear + 1) {
        endGame(newYear);
    }
}

// The game plays on afterwards, and even behind these cards.
void CenterScene::endGame(int newYear) {
    const GameCenter& center = getCenter();
    // Added first, so it lies at the bottom and is read last. Confirming it saves the staff's
    // attributes; its back button closes it without doing so.
    auto* question = showNotice(Msg::ConfirmCarryOver, Pausing::No, FollowUp::CarryStaffOver);
    question->showBackButton(true);
    // Until its turn, or its back button would seem to belong to the cards above it.
    question->setVisible(false);
    // Read from the top down, the cards give the year, then the name and stars, then the word that
    // play goes on, and at last the question.
    showNotice(Msg::EndingPlayOn, Pausing::No);
    showNotice(Language::load(Msg::EndingBeforeName) + center.getName() +
                   describeStars(center.getStarLevel()),
               Pausing::No);
    showNotice(fmt::format("{}{}{}", Language::load(Msg::EndingBeforeYear), newYear,
                           Language::load(Msg::EndingAfterYear)),
               Pausing::No);

    Utils::saveHighestRecord({.name = center.getName(),
                              .money = center.getMoney(),
                              .fans = getPeople().getFansCount(),
                              .highIncome = center.getHighIncome(),
                              .highExpense = center.getHighExpense(),
                              .highProfit = center.getHighProfit()});
    logEvent("clearGame");
}

} // namespace kelvaro
