/*
 * Shows a progress bar's title and percentage and keeps the time for it. start sets the total and
 * the remaining seconds, and advance then counts down each frame until it returns true once, at
 * the end of the run. The node is hidden except during a run.
 */
#include "shell/hud/countdown.h"

#include "engine/scene/sprite.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelvaro {
namespace {

constexpr Color kTitleOrange{255, 127, 0};

} // namespace

Countdown::Countdown() {
    addChild(Sprite::create("blue_process_bar.png"))->setAnchor(anchor::kBottomLeft);
    addChild(Sprite::create("cha_head.png"))->setPosition({20, 19.5f});

    title_ = addChild(Label::create("", {.size = 16}));
    title_->setAnchor(anchor::kLeft);
    title_->setPosition({35, 26});
    title_->setColor(kTitleOrange);

    percent_ = addChild(Label::create("", {.size = 16}));
    percent_->setPosition({140, 10});
    setVisible(false);
}

void Countdown::start(std::string_view title, int percentDone, float seconds) {
    // A run in progress wins: a second start changes neither its time nor its title.
    if (isRunning()) {
        return;
    }
    total_ = seconds;
    // With 25 percent done of 8 seconds, 0.75 * 8 = 6 seconds remain.
    remaining_ = static_cast<float>(100 - percentDone) / 100 * seconds;
    setTitle(title);
    showPercent(percentDone);
    setVisible(isRunning());
}

bool Countdown::advance(float dt) {
    if (!isRunning()) {
        return false;
    }
    // Reaching zero and finishing are separate calls: the one that reaches zero shows 100% and
    // returns false, and the next returns true.
    if (remaining_ > 0) {
        remaining_ = std::max(0.0f, remaining_ - dt);
        showPercent(getPercent());
        return false;
    }
    total_ = 0;
    setVisible(false);
    return true;
}

int Countdown::getPercent() const {
    // The check keeps total_ from being a zero divisor. With 6 of 8 seconds left, 2 / 8 * 100
    // gives 25; fractions are cut off.
    return isRunning() ? static_cast<int>((total_ - remaining_) / total_ * 100) : 0;
}

void Countdown::showPercent(int percent) {
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        percent_->setString(fmt::format("{}%", percent));
    }
}

} // namespace kelvaro
