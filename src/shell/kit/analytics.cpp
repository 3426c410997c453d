/*
 * Hands the event to a static Java method, and does nothing where the platform has no Java bridge.
 */
#include "shell/kit/analytics.h"

#include "engine/director.h"

namespace kelvaro {

void logEvent(const std::string& event) {
    if (JavaBridge* java = director().getPlatform().java) {
        java->callStatic({"com/zundora/kelvaro/Utils", "logEvent", "(Ljava/lang/String;)V"},
                         {&event, 1});
    }
}

} // namespace kelvaro
