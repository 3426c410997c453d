#pragma once

#include "engine/scene/label.h"

#include <string_view>

namespace kelvaro {

/// Times a development or an investment, and shows its progress beside the menu item. It is hidden
/// while idle.
class Countdown : public Node {
public:
    Countdown();

    /// Ignored while it runs.
    void start(std::string_view title, int percentDone, float seconds);
    /// True when this step ended it, which is the step after the one that used up its time.
    bool advance(float dt);

    bool isRunning() const { return total_ > 0; }
    int getPercent() const;
    void setTitle(std::string_view title) { title_->setString(title); }

private:
    void showPercent(int percent);

    Label* title_ = nullptr;
    Label* percent_ = nullptr;
    int shownPercent_ = -1;
    float total_ = 0;
    float remaining_ = 0;
};

} // namespace kelvaro
