#pragma once

#include "engine/core/ref.h"

#include <string>

namespace kelvaro {

/// Hears of a new day, then of a new week, month and year, each only when it changed.
class GameTimeDelegate {
public:
    virtual void dayChangedCallback(int oldDay, int newDay) = 0;
    virtual void weekChangedCallback(int oldWeek, int newWeek) = 0;
    virtual void monthChangedCallback(int oldMonth, int newMonth) = 0;
    virtual void yearChangedCallback(int oldYear, int newYear) = 0;

protected:
    ~GameTimeDelegate() = default;
};

/// The calendar. Years, months, weeks and days count from 1, the day count from 0.
class GameTime : public Counted {
public:
    static constexpr int kDaysPerWeek = 8;
    static constexpr int kWeeksPerMonth = 4;
    static constexpr int kMonthsPerYear = 12;
    static constexpr int kDaysPerMonth = kDaysPerWeek * kWeeksPerMonth;
    static constexpr int kDaysPerYear = kDaysPerMonth * kMonthsPerYear;

    /// Any other value counts as `Normal`.
    enum class TimeSpeed { Fast = 1, Normal = 2 };
    enum class Season { Spring = 1, Summer = 2, Autumn = 3, Winter = 4 };

    static Ref<GameTime> create(int dayCount = 0) { return makeRef<GameTime>(dayCount); }

    explicit GameTime(int dayCount) : dayCount_(dayCount) {}

    /// The length of a day in seconds, which is the time base of all the model's timers.
    static float getGameSpeed() { return day_update_period; }
    static TimeSpeed getTimeSpeed() {
        return day_update_period == kFastDay ? TimeSpeed::Fast : TimeSpeed::Normal;
    }
    static void setGameSpeed(TimeSpeed speed);

    int getDayCount() const { return dayCount_; }
    void setDayCount(int dayCount) { dayCount_ = dayCount; }
    int getYear() const { return dayCount_ / kDaysPerYear + 1; }
    int getMonth() const { return dayCount_ % kDaysPerYear / kDaysPerMonth + 1; }
    int getWeek() const { return dayCount_ % kDaysPerMonth / kDaysPerWeek + 1; }
    int getDay() const { return dayCount_ % kDaysPerWeek + 1; }
    Season getSeason() const;
    /// "Y 01 M 03 W 02"
    std::string getTimeText() const;

    void setDelegate(GameTimeDelegate* delegate) { delegate_ = delegate; }
    /// Advances by one day at most.
    void update(float dt);

    /// What the delegate last heard. All are 0 at first, so the first new day reports all four.
    int lastDay = 0;
    int lastWeek = 0;
    int lastMonth = 0;
    int lastYear = 0;

private:
    using Report = void (GameTimeDelegate::*)(int, int);

    void reportChange(int& last, int now, Report report);

    static constexpr float kFastDay = 1.5f;
    static constexpr float kNormalDay = 2.5f;
    static inline float day_update_period = kNormalDay;

    int dayCount_;
    float elapsed_ = 0;
    GameTimeDelegate* delegate_ = nullptr;
};

} // namespace kelvaro
