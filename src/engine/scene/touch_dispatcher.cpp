/*
 * Queues touch events and delivers them when `dispatchQueued` is called. A new touch becomes a
 * finger and is offered to the handlers in order; those that accept are its claimants, and they
 * alone hear of its moves and its end through `follow`. Callbacks may change handlers, claimants
 * and fingers at any moment, so loops walk copies, fingers are looked up again by id, and
 * `dropClaim` decides who is still owed a final call.
 */
#include "engine/scene/touch_dispatcher.h"

#include "engine/director.h"

#include <algorithm>
#include <utility>

namespace kelvaro {
namespace {

// How far, in points, a finger may slip and still be tapping.
constexpr float kTapSlack = 6;

} // namespace

void TouchDispatcher::post(TouchPhase phase, int id, Point location) {
    queue_.push_back({phase, id, location});
}

void TouchDispatcher::addHandler(Node& node) {
    // Stops at the first handler of equal or higher priority, so a newcomer goes ahead of its
    // equals: 0 added to -1, 0, 5 lands right after -1.
    const auto place = std::find_if(handlers_.begin(), handlers_.end(), [&](const Node* other) {
        return other->touchHandling_->priority >= node.touchHandling_->priority;
    });
    handlers_.insert(place, &node);
}

void TouchDispatcher::removeHandler(Node& node) {
    std::erase(handlers_, &node);
    for (const Finger& finger : std::vector(fingers_)) {
        // The claim goes before the callback, so nothing reached from there can cancel it a second
        // time.
        if (dropClaim(finger.touch.id, node)) {
            node.touchCancelled(finger.touch);
        }
    }
}

void TouchDispatcher::cancelPress() {
    for (const Finger& finger : std::vector(fingers_)) {
        for (Node* claimant : finger.claimants) {
            // The finger is a copy, so the live claim is checked too: an earlier callback may have
            // ended it.
            if (claimant->touchHandling_->presses && dropClaim(finger.touch.id, *claimant)) {
                claimant->touchCancelled(finger.touch);
            }
        }
    }
}

void TouchDispatcher::cancelAll() {
    queue_.clear();
    // Ends because each cancelled finger is erased, whether or not it has claimants.
    while (!fingers_.empty()) {
        const Touch touch = fingers_.back().touch;
        follow({TouchPhase::Cancelled, touch.id, touch.location});
    }
}

void TouchDispatcher::dispatchQueued() {
    // The queue is taken whole, so events posted by a callback wait for the next dispatch.
    for (const Event& event : std::exchange(queue_, {})) {
        if (event.phase == TouchPhase::Began) {
            // A host that lost a release may use the finger's id again.
            follow({TouchPhase::Cancelled, event.id, event.location});
            begin(event.id, event.location);
        } else {
            follow(event);
        }
    }
}

void TouchDispatcher::begin(int id, Point location) {
    // With two fingers down neither is a tap: the earlier one loses the mark here, and the new one
    // starts without it.
    for (Finger& other : fingers_) {
        other.touch.isTap = false;
    }
    const Touch touch{id, location, location, fingers_.empty()};
    // Stored before it is offered, since `offer` records claims on the stored finger.
    fingers_.push_back({touch, location, {}});

    // A copy, since a handler may add or remove others.
    for (Node* handler : std::vector(handlers_)) {
        // Claiming alone does not stop the offers; later handlers are asked until one that claims
        // also swallows. An earlier callback may have taken this handler out of the scene.
        if (handler->running_ && !director().isSceneReplaced() && offer(*handler, touch) &&
            handler->touchHandling_->swallows) {
            break;
        }
    }
}

bool TouchDispatcher::offer(Node& handler, const Touch& touch) {
    if (handler.touchHandling_->presses) {
        if (!handler.isPressedAt(touch.location)) {
            return false;
        }
        // With a press already held on some finger, the touch counts as claimed, so it can be
        // swallowed, but the handler gets no `touchBegan` and is not recorded as a claimant.
        for (const Finger& finger : fingers_) {
            if (std::any_of(finger.claimants.begin(), finger.claimants.end(),
                            [](const Node* node) { return node->touchHandling_->presses; })) {
                return true;
            }
        }
    }
    if (!handler.touchBegan(touch)) {
        return false;
    }
    // `touchBegan` may have cancelled the finger or removed the handler. The touch still counts as
    // claimed, but nobody is recorded to hear the rest.
    if (Finger* finger = findFinger(touch.id); finger && handler.running_) {
        finger->claimants.emplace_back(&handler);
    }
    return true;
}

void TouchDispatcher::follow(const Event& event) {
    Finger* finger = findFinger(event.id);
    if (!finger) {
        return;
    }
    finger->touch.previousLocation = std::exchange(finger->touch.location, event.location);
    // Measured from the first contact, so slow drift adds up: (3, 4) away is 5 and still a tap,
    // (6, 8) is 10 and not. Coming back does not restore it.
    if (distance(finger->start, event.location) > kTapSlack) {
        finger->touch.isTap = false;
    }

    // A copy: each callback may cancel or remove the claimants after it.
    const Finger before = *finger;
    for (Node* claimant : before.claimants) {
        if (director().isSceneReplaced()) {
            break;
        }
        if (event.phase == TouchPhase::Moved) {
            // An earlier claimant's callback may have dropped this claim or erased the finger,
            // which leaves the old pointer unusable.
            finger = findFinger(event.id);
            if (finger &&
                std::count(finger->claimants.begin(), finger->claimants.end(), claimant)) {
                claimant->touchMoved(before.touch);
            }
        } else if (dropClaim(event.id, *claimant)) {
            // The claim is already gone, so a node that removes itself in `touchEnded` does not
            // get `touchCancelled` as well.
            if (event.phase == TouchPhase::Ended) {
                claimant->touchEnded(before.touch);
            } else {
                claimant->touchCancelled(before.touch);
            }
        }
    }
    if (event.phase != TouchPhase::Moved) {
        // By id, as a callback may already have erased the finger; then this does nothing.
        std::erase_if(fingers_, [&](const Finger& each) { return each.touch.id == event.id; });
    }
}

bool TouchDispatcher::dropClaim(int id, Node& node) {
    Finger* finger = findFinger(id);
    // True just for the call that really ended the claim, which lets callers send one final
    // callback.
    return finger && std::erase(finger->claimants, &node) > 0;
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                    [id](const Finger& finger) { return finger.touch.id == id; });
    return found != fingers_.end() ? &*found : nullptr;
}

} // namespace kelvaro
