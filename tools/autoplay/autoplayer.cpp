#include "autoplay/autoplayer.h"

#include "model/world/invariants.h"

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

/// Five minutes. Closing time, which waits for the last visitor, is the longest that a day gets.
constexpr long kMostFramesInADay = 30L * 300;
constexpr int kMostWishesInARound = 100;
/// No round begins in a game's last days, or it might close the cards of the ending unread.
constexpr int kRestingDays = 16;
/// The most that one purchase is hoped to add to the sales, and the time it needs to catch on.
constexpr double kBestGain = 0.5;
constexpr int kDaysToCatchOn = 4 * GameTime::kDaysPerMonth;

/// What is left once the month's bills are put aside.
int getSpareMoney(const GameWorld& world) {
    const GameCenter& center = *world.gameCenter;
    const int bills = center.getTotalMaintainCost() + world.aiManager->getTotalStaffSalary();
    return std::max(center.getMoney() - bills, 0);
}

} // namespace

Autoplayer::Autoplayer(Harness& game, const Style& style, std::ostream& out)
    : game_(game), controls_(game), style_(style), world_(*Player::getPlayScreen().gameWorld),
      journal_(world_, out) {}

void Autoplayer::playThrough(int year) {
    const int endDay = year * GameTime::kDaysPerYear;
    const int restDay = kLastYear * GameTime::kDaysPerYear - kRestingDays;
    while (getDay() < endDay) {
        if (getDay() >= nextRoundDay_ && getDay() < restDay) {
            nextRoundDay_ = getDay() + style_.daysBetweenRounds;
            makeRound();
        }
        waitForNextDay();
        keepJournal();
        if (const auto breach = checkInvariants(world_)) {
            throw std::runtime_error(*breach);
        }
    }
    if (year == kLastYear) {
        controls_.confirmEnding();
    }
}

void Autoplayer::waitForNextDay() {
    const CenterScene& screen = Player::getPlayScreen();
    const long lastFrame = game_.getFrameCount() + kMostFramesInADay;
    for (const int today = getDay(); getDay() == today;) {
        if (game_.getFrameCount() > lastFrame) {
            throw std::runtime_error("the calendar stands still");
        }
        if (screen.hasOpenDialog() || !screen.getIsUpdate()) {
            controls_.resume();
        } else {
            game_.runFrames(1);
        }
    }
}

// A busy round can take several days.
void Autoplayer::keepJournal() {
    while (daysInJournal_ < getDay()) {
        journal_.noteDay(isSaving_);
        if (++daysInJournal_ % GameTime::kDaysPerYear == 0) {
            journal_.closeYear(daysInJournal_ / GameTime::kDaysPerYear);
        }
    }
}

void Autoplayer::makeRound() {
    if (style_.manages) {
        levelUpMachines();
    }
    spend();
}

void Autoplayer::levelUpMachines() {
    std::vector<Ref<Game>> due = world_.gameCenter->games;
    std::erase_if(due, [](const Game* machine) { return !machine->getCanLevelUp(); });
    for (const Game* machine : due) {
        controls_.tryLevelUp(*machine, chooseHpPoints(world_, *machine));
    }
}

void Autoplayer::spend() {
    for (int count = 1;; ++count) {
        // Or the month's bills could fall due between the choice and the purchase.
        controls_.pause();
        const std::optional<Wish> wish = chooseWish();
        isSaving_ = wish && wish->cost > getSpareMoney(world_);
        if (!wish || isSaving_) {
            break;
        }
        if (count > kMostWishesInARound) {
            throw std::runtime_error("nothing comes of the wish for " + wish->name);
        }
        wish->fulfil(controls_);
        if (wish->cost > 0) {
            journal_.notePurchase();
        }
    }
    controls_.resume();
}

std::optional<Wish> Autoplayer::chooseWish() const {
    Wishes wishes;
    const bool isHoarding = world_.gameCenter->getStarLevel() == style_.lastStar;
    if (!isHoarding) {
        wishForStar(world_, wishes);
    }
    if (style_.builds) {
        wishForBuildingParts(world_, wishes);
        wishForMachines(world_, wishes);
    }
    if (style_.manages) {
        wishForStaff(world_, wishes);
        wishForPromotions(world_, wishes);
        wishForDevelopments(world_, wishes);
        wishForInvestments(world_, wishes);
    }
    std::erase_if(wishes, [&](const Wish& wish) {
        return wish.cost > 0 && (isHoarding || !canPayBack(wish));
    });
    const auto first =
        std::min_element(wishes.begin(), wishes.end(), std::mem_fn(&Wish::isMorePressingThan));
    return first != wishes.end() ? std::optional(*first) : std::nullopt;
}

// The score is the money at the end. Until the first month is settled there is nothing to judge by.
bool Autoplayer::canPayBack(const Wish& wish) const {
    const double dailySales = 1.0 * world_.gameCenter->getHighIncome() / GameTime::kDaysPerMonth;
    const int earningDays =
        kLastYear * GameTime::kDaysPerYear - getDay() - wish.furtherDays - kDaysToCatchOn;
    return dailySales == 0 || wish.cost + wish.furtherCost <= kBestGain * dailySales * earningDays;
}

} // namespace kelvaro
