#pragma once

#include "engine/scene/node.h"

namespace kelvaro {

/// For a node whose arrow follows the finger: it hears of a touch before any menu, and passes it
/// on.
inline constexpr TouchHandling kCursorTouches{.priority = -256};

/// The bobbing arrow that marks the item under the finger.
Ref<Node> createCursorArrow(Point bob = {5, 0});

} // namespace kelvaro
