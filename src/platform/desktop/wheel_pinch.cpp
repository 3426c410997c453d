#include "platform/desktop/wheel_pinch.h"

#include <cstdlib>

namespace kelvaro {
namespace {

// No real finger has these ids.
constexpr int kLowerFinger = -2;
constexpr int kUpperFinger = -3;

// The fingers land far outside the window, where there is nothing to press.
constexpr Point kReach{0, 10000};

// The view pulls every pinch 0.1 back toward scale 1, so a gentler one would stand still near 1.
constexpr float kSpread = 1.27f;
constexpr float kSqueeze = 0.79f;

void putDown(TouchDispatcher& touches, Point center) {
    touches.post(TouchPhase::Began, kLowerFinger, center - kReach);
    touches.post(TouchPhase::Began, kUpperFinger, center + kReach);
}

/// Cancelled and not ended, because the end of any touch closes an open menu.
void takeAway(TouchDispatcher& touches, Point center) {
    touches.post(TouchPhase::Cancelled, kLowerFinger, center - kReach);
    touches.post(TouchPhase::Cancelled, kUpperFinger, center + kReach);
}

} // namespace

void postWheelPinch(TouchDispatcher& touches, Point center, int notches) {
    const float ratio = notches > 0 ? kSpread : kSqueeze;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        putDown(touches, center);
        touches.post(TouchPhase::Moved, kUpperFinger, center - kReach + kReach * (2 * ratio));
        takeAway(touches, center);
    }
    // The view does not glide back after a cancelled touch, but starts each pinch within bounds.
    putDown(touches, center);
    takeAway(touches, center);
}

} // namespace kelvaro
