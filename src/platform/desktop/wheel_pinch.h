#pragma once

#include "engine/scene/touch_dispatcher.h"

namespace kelvaro {

/// Plays a turn of the mouse wheel as one short pinch a notch, about `center` in design points.
/// Positive notches zoom in. It presses nothing, whatever lies under the pointer.
void postWheelPinch(TouchDispatcher& touches, Point center, int notches);

} // namespace kelvaro
