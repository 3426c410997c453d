#pragma once

#include "engine/scene/action.h"

#include <cstddef>

namespace kelvaro {

class Node;

/// One run of an action on one node: which step it is in, and how far.
class ActionRun {
public:
    explicit ActionRun(Action action);

    /// Time left over from a step goes to the next, so a script keeps its length at any frame rate.
    void advance(Node& node, float dt);
    void stop() { isOver_ = true; }

    bool isOver() const { return isOver_; }
    int getTag() const { return action_.getTag(); }

private:
    void beginStep(Node& node, const Action::Step& step);
    void applyStep(Node& node, const Action::Step& step, float progress) const;
    void goToNextStep();

    Action action_;
    std::size_t step_ = 0;
    int round_ = 0;
    float elapsed_ = 0;
    bool hasStepBegun_ = false;
    bool isOver_;
    Point startPosition_;
    float startScale_ = 1;
};

} // namespace kelvaro
