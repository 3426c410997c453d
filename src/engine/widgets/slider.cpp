/*
 * Turns touches along the track into a value, and the value into a picture. The constructor sizes
 * the slider before it shows the first value, because showValue measures against the content
 * width. Each later touch runs through touchMoved, which passes a raw value to showValue for
 * clamping and only then tells the listener.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

Slider::Slider(Setup setup) : setup_(std::move(setup)) {
    const Size track = setup_.track->getContentSize();
    const float height = std::max(track.height, setup_.thumb->getContentSize().height);
    setAnchor(anchor::kCenter);
    setContentSize({track.width, height});
    for (Sprite* bar : {setup_.track.get(), setup_.progress.get()}) {
        addChild(bar)->setAnchor(anchor::kLeft);
        bar->setPosition({0, height / 2});
    }
    addChild(setup_.thumb);
    showValue(setup_.value);
    handleTouches({.priority = setup_.touchPriority, .swallows = true, .presses = true});
}

bool Slider::isPressedAt(Point inScene) const {
    // The thumb is tested as well, since at the ends of the track it can stick out of the slider's
    // own area.
    return isShown() && (containsScenePoint(inScene) || setup_.thumb->containsScenePoint(inScene));
}

bool Slider::touchBegan(const Touch& touch) {
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    // Not limited here: a finger beyond an end gives less than 0 or more than 1, and showValue
    // clamps the result.
    const float along = toOwnPoint(touch.location).x / getContentSize().width;
    showValue(std::lerp(setup_.range.low, setup_.range.high, along));
    if (setup_.valueChanged) {
        setup_.valueChanged(*this);
    }
}

// With a range of 0 to 10, an allowed range of 2 to 8 and a track 200 wide, 9 becomes 8 and the
// thumb stands at 160. The two ends of the range must differ, as their distance is the divisor.
void Slider::showValue(float value) {
    setup_.value = std::clamp(value, setup_.allowed.low, setup_.allowed.high);
    const float along = (setup_.value - setup_.range.low) / (setup_.range.high - setup_.range.low);
    Rect shown = setup_.progress->getTextureRect();
    shown.width = along * getContentSize().width;
    setup_.progress->setTextureRect(shown);
    setup_.thumb->setPosition({shown.width, getContentSize().height / 2});
}

} // namespace kelvaro
