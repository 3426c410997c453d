#pragma once

#include <string>

namespace kelvaro {

/// Tells the Java side of "newGame", "continueGame" or "clearGame", if it listens.
void logEvent(const std::string& event);

} // namespace kelvaro
