#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro {

/// Posted when the GL context has been recreated.
inline constexpr std::string_view kComeToForeground = "event_come_to_foreground";

/// Named announcements. An observer stays for as long as the director does.
class Notifications {
public:
    void observe(std::string_view name, std::function<void()> observer) {
        observers_.emplace_back(name, std::move(observer));
    }

    void post(std::string_view name) const {
        for (const auto& [observed, observer] : observers_) {
            if (observed == name) {
                observer();
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::function<void()>>> observers_;
};

} // namespace kelvaro
