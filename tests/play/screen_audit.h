#pragma once

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace kelvaro {

/// Whether a picture may lie over a text, as a pop-up menu's buttons do.
enum class Covering { Forbidden, Allowed };

/// What a player would stumble over in all that `root` draws, one sentence for each: a missing
/// image, text or glyph, and a text that is tiny, leaves its frame or runs into something else.
std::vector<std::string> auditScreen(Node& root, Covering covering = Covering::Forbidden);

} // namespace kelvaro
