#pragma once

#include "engine/core/geometry.h"

namespace kelvaro {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger as a handler sees it. Locations are design points.
struct Touch {
    int id = 0;
    Point location;
    /// Where it was at its previous event.
    Point previousLocation;
    /// False once the finger has travelled or has shared the screen with another.
    bool isTap = true;
};

/// How a node takes part in touch dispatch. Lower priorities are asked first; among equals, the
/// node that entered the scene last.
struct TouchHandling {
    int priority = 0;
    /// A touch that the node claims goes to nobody after it.
    bool swallows = false;
    /// A claim is a press. There is only one press at a time; a second is claimed but not heard.
    bool presses = false;
};

} // namespace kelvaro
