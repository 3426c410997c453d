/*
 * Builds a script by wrapping the arguments of each timed step in an effect and appending it
 * through `add`. Repeat count and tag are plain settings beside the steps, and the builders return
 * the action itself so that calls chain. Nothing plays here; `ActionRun` reads the steps later.
 */
#include "engine/scene/action.h"

namespace kelvaro {

Action& Action::add(float seconds, Effect effect) {
    steps_.push_back({seconds, std::move(effect)});
    return *this;
}

Action& Action::delay(float seconds) {
    return add(seconds, Wait{});
}

Action& Action::moveTo(float seconds, Point position) {
    return add(seconds, Move{position, false});
}

Action& Action::moveBy(float seconds, Point offset) {
    return add(seconds, Move{offset, true});
}

Action& Action::scaleTo(float seconds, float scale) {
    return add(seconds, Scale{scale});
}

Action& Action::fadeIn(float seconds) {
    return add(seconds, Fade{true});
}

Action& Action::fadeOut(float seconds) {
    return add(seconds, Fade{false});
}

Action& Action::animate(const std::vector<SpriteFrame>& frames, float secondsPerFrame) {
    for (const SpriteFrame& frame : frames) {
        // Each frame is a step of its own: three at 0.1 s take 0.3 s.
        add(secondsPerFrame, frame);
    }
    return *this;
}

Action& Action::call(std::function<void()> function) {
    return add(0, std::move(function));
}

Action& Action::repeat(int times) {
    // A count below 1 makes a run that is over at once.
    rounds_ = times;
    return *this;
}

Action& Action::repeatForever() {
    rounds_.reset();
    return *this;
}

Action& Action::withTag(int tag) {
    tag_ = tag;
    return *this;
}

} // namespace kelvaro
