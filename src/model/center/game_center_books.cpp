/*
 * Keeps the center's books: stars, open state, balance, monthly totals, highest figures, yearly
 * reports and fever. Changes to the balance here run through addMoney; spend hands it the cost
 * negated, and deductMaintainCost hands spend the summed upkeep. Callbacks run inside the method
 * that made the change, and are skipped while no delegate is set.
 */
#include "model/center/game_center.h"

#include "data/saturate.h"
#include "model/value_limits.h"

#include <algorithm>

namespace kelvaro {

void GameCenter::setStarLevel(StarLevel level) {
    starLevel_ = level;
    if (gameCenterDelegate_) {
        gameCenterDelegate_->centerLevelUpdatedCallback(level);
    }
}

void GameCenter::setIsOpen(bool open) {
    isOpen_ = open;
    setGames(open);
}

void GameCenter::setGames(bool open) {
    for (Game* machine : games) {
        if (open) {
            // Refilled even if the machine is already open.
            machine->playsLeft = machine->maxPlays;
            machine->open();
        } else if (machine->state != Game::State::Closed) {
            machine->close();
        }
    }
}

void GameCenter::addMoney(int amount, bool counted) {
    if (counted && amount < 0) {
        // Expenses are kept as a positive sum: an amount of -300 raises them by 300.
        monthlyExpenses_ = saturatingSubtract(monthlyExpenses_, amount);
    } else if (counted) {
        monthlySales_ = saturatingAdd(monthlySales_, amount);
    }
    money_ = std::min(saturatingAdd(money_, amount), kMostMoney);
    if (money_ <= 0 && gameCenterDelegate_) {
        gameCenterDelegate_->centerMoneyLowerOrEqualZeroCallback();
    }
}

void GameCenter::spend(int cost) {
    addMoney(saturatingSubtract(0, cost), true);
}

int GameCenter::getTotalMaintainCost() const {
    int total = 0;
    for (const Game* machine : games) {
        total = saturatingAdd(total, machine->getCurrentMaintain());
    }
    return total;
}

void GameCenter::deductMaintainCost() {
    spend(getTotalMaintainCost());
}

void GameCenter::setHighIncome(int income) {
    highIncome_ = std::max(highIncome_, income);
}

void GameCenter::setHighExpense(int expense) {
    highExpense_ = std::max(highExpense_, expense);
}

void GameCenter::setHighProfit(int profit) {
    highProfit_ = std::max(highProfit_, profit);
}

void GameCenter::saveProfitToReport(int amount, int year, int month) {
    AnnualReport& report = *reports.back();
    report.year = year;
    if (month >= 1 && month <= std::ssize(report.profits)) {
        // Month 1 goes to index 0. A month outside the array still sets the year above.
        report.profits[month - 1] = amount;
    }
}

void GameCenter::addNewReport() {
    // The newest report moves to the front and the older one drops out, so two are kept.
    reports = {reports.back(), AnnualReport::create()};
}

void GameCenter::addFever(int amount) {
    // Gains are ignored while the fever lasts, but losses still count.
    if (amount < 0 || !isFever_) {
        fever_ = std::clamp(saturatingAdd(fever_, amount), -kMostPoints, kMostPoints);
    }
}

void GameCenter::checkFever() {
    if (!gameCenterDelegate_) {
        return;
    }
    if (fever_ < kFullFever) {
        gameCenterDelegate_->feverNotFullCallback();
        return;
    }
    // Set before the callback, whereas the points are cut back to kFullFever after it.
    isFever_ = true;
    gameCenterDelegate_->feverFullCallback();
    fever_ = kFullFever;
}

} // namespace kelvaro
