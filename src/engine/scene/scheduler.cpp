#include "engine/scene/scheduler.h"

#include "engine/scene/action_run.h"

#include <utility>

namespace kelvaro {

void Scheduler::enlist(Node& node) {
    if (!node.isScheduled_ && node.hasTimedWork()) {
        node.isScheduled_ = true;
        nodes_.emplace_back(&node);
    }
}

void Scheduler::advance(float dt, float frameInterval) {
    // By index throughout: any callback may enlist more nodes.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        nodes_[i]->advanceActions(dt);
    }
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        if (nodes_[i]->updateInterval_ == 0.0f && nodes_[i]->isActive()) {
            nodes_[i]->update(dt);
        }
    }
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        if (nodes_[i]->updateInterval_ > 0.0f && nodes_[i]->isActive()) {
            advanceTimer(*nodes_[i], dt, frameInterval);
        }
    }
}

void Scheduler::advanceTimer(Node& node, float dt, float frameInterval) {
    node.sinceUpdate_ += dt;
    // A timer as fast as the frames fires in each, or a frame that came early would be skipped.
    // A slower one fires in the frame nearest to its time.
    const float interval = node.updateInterval_.value_or(0);
    if (interval <= frameInterval || node.sinceUpdate_ + frameInterval / 2 >= interval) {
        node.update(std::exchange(node.sinceUpdate_, 0.0f));
    }
}

void Scheduler::sweep() {
    for (const Ref<Node>& node : nodes_) {
        node->isScheduled_ = node->running_ && node->hasTimedWork();
    }
    std::erase_if(nodes_, [](const Ref<Node>& node) { return !node->isScheduled_; });
}

} // namespace kelvaro
