#pragma once

#include "data/save_records.h"

namespace kelvaro {

/// Whether the record holds only values that a game can have. Only such a record may be restored.
/// Counts and amounts that merely grow are not looked at: the model's arithmetic saturates.
bool isSound(const GameWorldData& record);

} // namespace kelvaro
