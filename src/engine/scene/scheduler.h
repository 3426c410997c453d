#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace kelvaro {

/// Gives time to the nodes of the running scene that have actions or updates, and only to those.
class Scheduler {
public:
    /// Does nothing for a node that has no timed work or is enlisted already.
    void enlist(Node& node);
    /// Actions, then per-frame updates, then timers.
    void advance(float dt, float frameInterval);
    /// Lets go of the nodes that have left the scene or have nothing more to do.
    void sweep();

private:
    static void advanceTimer(Node& node, float dt, float frameInterval);

    std::vector<Ref<Node>> nodes_;
};

} // namespace kelvaro
