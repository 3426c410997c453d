#include "engine/widgets/control_button.h"

namespace kelvaro {

ControlButton::ControlButton(std::string_view background, Size size) : NineSlice(background, size) {
    handleTouches({.priority = kTouchPriority, .swallows = true, .presses = true});
}

bool ControlButton::isPressedAt(Point inScene) const {
    return enabled_ && isShown() && containsScenePoint(inScene);
}

void ControlButton::touchEnded(const Touch& touch) {
    // The finger has hardly moved, so it counts as inside even if the button has walked on.
    if (!touch.isTap || !enabled_ || !isShown()) {
        return;
    }
    // A copy, since the action may replace itself.
    if (const std::function<void()> action = action_) {
        action();
    }
}

} // namespace kelvaro
