#pragma once

#include "harness/harness.h"

#include <iosfwd>

namespace kelvaro {

/// The script language, as kelvaro-drive's help tells it.
extern const char* const kScriptHelp;

/// Runs one command a line to the end of `input`; `texts` prints to `output`. Throws
/// `std::runtime_error`, naming the line, at the first that is unknown, malformed or fails.
void runScript(Harness& harness, std::istream& input, std::ostream& output);

} // namespace kelvaro
