#pragma once

#include <optional>
#include <string>

namespace kelvaro {

class GameWorld;

/// Describes the first thing found that must never be so in a game; nothing when all is well.
std::optional<std::string> checkInvariants(const GameWorld& world);

} // namespace kelvaro
