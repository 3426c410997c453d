#include "shell/title/naming_bridge.h"

#include "engine/core/utf8.h"

#include <mutex>

namespace kelvaro {
namespace {

std::mutex inputMutex;
std::string inputCenterName;

} // namespace

void deliverCenterName(std::string_view name) {
    // The files that keep a name end it at the first NUL.
    const std::string_view text = name.substr(0, name.find('\0'));
    const std::scoped_lock lock(inputMutex);
    inputCenterName = cutUtf8(text, kMaxCenterNameBytes);
}

std::string getDeliveredCenterName() {
    const std::scoped_lock lock(inputMutex);
    return inputCenterName;
}

void forgetCenterName() {
    deliverCenterName("");
}

} // namespace kelvaro
