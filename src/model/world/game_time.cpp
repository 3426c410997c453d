/*
 * Turns elapsed seconds into days and reports each calendar figure that differs from the one last
 * reported.
 */
#include "model/world/game_time.h"

#include "model/value_limits.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelvaro {

void GameTime::setGameSpeed(TimeSpeed speed) {
    day_update_period = speed == TimeSpeed::Fast ? kFastDay : kNormalDay;
}

GameTime::Season GameTime::getSeason() const {
    // The remainder moves December to the front: month 12 gives 0 for winter, 3 gives 1 for
    // spring, and 11 gives 3 for autumn.
    const int quartersSinceDecember = getMonth() % kMonthsPerYear / 3;
    return quartersSinceDecember == 0 ? Season::Winter : static_cast<Season>(quartersSinceDecember);
}

std::string GameTime::getTimeText() const {
    return fmt::format("Y {:02} M {:02} W {:02}", getYear(), getMonth(), getWeek());
}

void GameTime::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < getGameSpeed()) {
        return;
    }
    elapsed_ = 0;
    // Capping before the addition holds the count at kLastDayCount without overflow.
    dayCount_ = std::min(dayCount_, kLastDayCount - 1) + 1;
    if (delegate_) {
        reportChange(lastDay, getDay(), &GameTimeDelegate::dayChangedCallback);
        reportChange(lastWeek, getWeek(), &GameTimeDelegate::weekChangedCallback);
        reportChange(lastMonth, getMonth(), &GameTimeDelegate::monthChangedCallback);
        reportChange(lastYear, getYear(), &GameTimeDelegate::yearChangedCallback);
    }
}

void GameTime::reportChange(int& last, int now, Report report) {
    if (last != now) {
        (delegate_->*report)(last, now);
        // Stored after the call, so during the callback the public last value is still the old
        // one.
        last = now;
    }
}

} // namespace kelvaro
