#pragma once

#include "data/fixed_text.h"
#include "engine/services/platform.h"

#include <string>
#include <string_view>

namespace kelvaro {

/// Asks the host for a text-entry dialog. It takes the current name and "ENG" or "CHI", and returns
/// at once; the answer comes later, through `deliverCenterName`.
inline constexpr JavaMethod kOpenNamingDialog{"com/zundora/kelvaro/KelvaroAndroid",
                                              "openNamingDialog", "([Ljava/lang/String;)V"};

/// What the name field of a save file holds, in bytes of UTF-8.
inline constexpr std::size_t kMaxCenterNameBytes = CenterName::kMaxBytes;

/// Hands over the typed name, from any thread. A name that is too long is cut between characters.
void deliverCenterName(std::string_view name);
/// The name delivered last, which stays for every later naming dialog; empty when there is none.
std::string getDeliveredCenterName();
void forgetCenterName();

} // namespace kelvaro
