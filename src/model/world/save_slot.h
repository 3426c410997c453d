#pragma once

namespace kelvaro {

enum class SaveSlot { First, Second, Third };

/// Each slot holds one save of each type.
enum class SaveType { Automatic, Manual };

inline constexpr int kSaveSlotCount = 3;

} // namespace kelvaro
