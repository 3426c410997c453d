#pragma once

#include "engine/scene/node.h"
#include "engine/scene/touch.h"

#include <vector>

namespace kelvaro {

/// Hands each finger to the nodes that handle touches, in the order that `TouchHandling` tells.
class TouchDispatcher {
public:
    /// Queues a host's event, in design points, for the start of the next frame.
    void post(TouchPhase phase, int id, Point location);
    /// Calls off the press that is being held, if any: its release will do nothing.
    void cancelPress();
    /// Forgets every finger and queued event, as when the app goes to the background.
    void cancelAll();

private:
    friend class Director;
    friend class Node;

    struct Event {
        TouchPhase phase;
        int id;
        Point location;
    };

    struct Finger {
        Touch touch;
        Point start;
        std::vector<Ref<Node>> claimants;
    };

    void addHandler(Node& node);
    void removeHandler(Node& node);
    void dispatchQueued();
    void begin(int id, Point location);
    bool offer(Node& handler, const Touch& touch);
    void follow(const Event& event);
    bool dropClaim(int id, Node& node);
    Finger* findFinger(int id);

    std::vector<Event> queue_;
    /// In the order of asking.
    std::vector<Node*> handlers_;
    std::vector<Finger> fingers_;
};

} // namespace kelvaro
