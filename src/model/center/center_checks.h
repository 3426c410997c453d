#pragma once

#include <optional>
#include <string>

namespace kelvaro {

class GameCenter;
struct GameCenterSaveData;

/// Whether the record holds only values that a game can have. Only such a record may be restored.
bool isSound(const GameCenterSaveData& record);

/// Describes the first of the center's invariants that does not hold; nothing when all do.
std::optional<std::string> findBreach(const GameCenter& center);

} // namespace kelvaro
