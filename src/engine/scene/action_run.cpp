/*
 * Plays an action on the node passed to `advance`. A frame's time is added to what the current
 * step has used; the step records its starting values when it begins, is applied by its progress,
 * and passes any time beyond its length to the next.
 */
#include "engine/scene/action_run.h"

#include "engine/scene/sprite.h"

#include <cmath>

namespace kelvaro {
namespace {

// Thirty frames of 1/30 s must make a second, whichever way the floats round.
constexpr float kRoundingSlack = 1e-4f;

} // namespace

// An endless script counts as one round here, so it is over at once only when it has no steps,
// which `advance` could not index.
ActionRun::ActionRun(Action action)
    : action_(std::move(action)), isOver_(action_.isEmpty() || action_.rounds_.value_or(1) < 1) {}

void ActionRun::advance(Node& node, float dt) {
    elapsed_ += dt;
    // At most a round and a step, so that an endless script of no length cannot hang the frame.
    for (std::size_t taken = 0; taken <= action_.steps_.size() && !isOver_; ++taken) {
        const Action::Step& step = action_.steps_[step_];
        if (!hasStepBegun_) {
            beginStep(node, step);
        }
        if (elapsed_ + kRoundingSlack < step.seconds) {
            // A step may end early by the slack, which leaves `elapsed_` just below zero; the
            // clamp keeps progress from starting negative.
            applyStep(node, step, std::max(elapsed_, 0.0f) / step.seconds);
            return;
        }
        elapsed_ -= step.seconds;
        // Must come before the effect: at the script's end it assigns `isOver_`, and would undo a
        // `stop` made by the step's callback.
        goToNextStep();
        applyStep(node, step, 1);
        if (!node.isActive()) {
            return;
        }
    }
}

void ActionRun::beginStep(Node& node, const Action::Step& step) {
    hasStepBegun_ = true;
    startPosition_ = node.getPosition();
    startScale_ = node.getScaleX();
    if (const auto* frame = std::get_if<SpriteFrame>(&step.effect)) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
            sprite->setFrame(*frame);
        }
    }
}

void ActionRun::applyStep(Node& node, const Action::Step& step, float progress) const {
    if (const auto* move = std::get_if<Action::Move>(&step.effect)) {
        // Measured from where the step began, so frames do not add up: from x 10 by 5, half way
        // gives 12.5.
        const Point end = move->isRelative ? startPosition_ + move->to : move->to;
        node.setPosition({std::lerp(startPosition_.x, end.x, progress),
                          std::lerp(startPosition_.y, end.y, progress)});
    } else if (const auto* scale = std::get_if<Action::Scale>(&step.effect)) {
        node.setScale(std::lerp(startScale_, scale->to, progress));
    } else if (const auto* fade = std::get_if<Action::Fade>(&step.effect)) {
        node.setOpacity(static_cast<std::uint8_t>(kOpaque * (fade->in ? progress : 1 - progress)));
    } else if (const auto* call = std::get_if<Action::Call>(&step.effect)) {
        (*call)();
    }
}

void ActionRun::goToNextStep() {
    hasStepBegun_ = false;
    if (++step_ == action_.steps_.size()) {
        step_ = 0;
        // With `repeat(2)` the count reaches 1, then 2, and ends the run.
        isOver_ = action_.rounds_ && ++round_ >= *action_.rounds_;
    }
}

} // namespace kelvaro
