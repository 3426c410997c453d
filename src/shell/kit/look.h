#pragma once

// The colours and cuts that the screens share.

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "model/people/person.h"

namespace kelvaro {

inline constexpr Color kValueBlue{39, 123, 227};
/// Losses, unmet conditions and what cannot be chosen.
inline constexpr Color kWarningRed{255, 0, 0};
/// The tint of pressed and disabled buttons.
inline constexpr Color kPressedGrey{166, 166, 166};

/// A center's name, which the player types, is cut short rather than set any smaller.
inline constexpr float kSmallestNameSize = 8;

/// The first cell of a machine's, a stair's or an investment's picture.
inline constexpr Rect kIconRect{0, 0, 32, 32};
/// The standing figure of a person's sheet.
inline constexpr Rect kPortraitRect = Person::kStandingFrame;
/// The empty picture frame of "menu.png".
inline constexpr Rect kPictureFrameRect{177, 535, 33, 33};

} // namespace kelvaro
