/*
 * Links nodes into a tree and passes transforms, painting, and entry to and exit from the running
 * scene down through it. Children are held by reference and the parent by a bare pointer, which is
 * cleared when either side lets go. Entering sets `running_` and registers the node for touches
 * and timed work; leaving undoes the touch part at once, while the scheduler drops the node in its
 * own sweep. Callbacks may change the tree midway, hence the copied lists and repeated checks.
 */
#include "engine/scene/node.h"

#include "engine/director.h"
#include "engine/scene/action_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace kelvaro {

Node::Node() = default;

Node::~Node() {
    // A child that is also held elsewhere outlives this node and must not keep a dangling parent.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
    }
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::getTransformToParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        // At 90 degrees the x axis becomes (0, -1), which points down.
        transform.xAxis = Point{std::cos(radians), -std::sin(radians)} * scale_.x;
        transform.yAxis = Point{std::sin(radians), std::cos(radians)} * scale_.y;
    }
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Puts the anchor point on `position_`: a 100 by 40 node anchored at (0.5, 0.5) and placed at
    // (200, 100), unscaled and unrotated, has its origin at (150, 80).
    transform.origin = position_ - transform.turn(pivot);
    return transform;
}

Transform Node::getTransformToScene() const {
    return parent_ ? parent_->getTransformToScene() * getTransformToParent()
                   : getTransformToParent();
}

Rect Node::getSceneBox() const {
    return getTransformToScene().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Point Node::toOwnPoint(Point inScene) const {
    return getTransformToScene().inverse().value_or(Transform{}).apply(inScene);
}

bool Node::containsScenePoint(Point inScene) const {
    const auto toOwn = getTransformToScene().inverse();
    // A transform that has no inverse contains no point.
    return toOwn &&
           Rect{0, 0, contentSize_.width, contentSize_.height}.contains(toOwn->apply(inScene));
}

// The parent is set before the z order, which draws an arrival number from it, and the scene is
// entered last, so that `onEnter` finds parent, order and tag in place.
void Node::adopt(Node& child, int z, int tag) {
    child.detachFromParent();
    children_.emplace_back(&child);
    child.parent_ = this;
    child.setZOrder(z);
    // Adding without a tag keeps the one that the child already had.
    if (tag != kNoTag) {
        child.tag_ = tag;
    }
    if (running_) {
        child.enterScene();
    }
}

void Node::removeFromParent() {
    // Comes first, as it has the director hold the node, which `cleanUp` still needs if the parent
    // had the last reference.
    detachFromParent();
    cleanUp();
}

void Node::detachFromParent() {
    if (!parent_) {
        return;
    }
    // Before the erase, which may drop the last reference to this node.
    director().keepUntilFrameEnds(this);
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    if (running_) {
        exitScene();
    }
}

void Node::removeAllChildren() {
    // Emptying the list first means that detaching a child erases nothing from the vector being
    // walked.
    for (const Ref<Node>& child : std::exchange(children_, {})) {
        child->removeFromParent();
    }
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Sorted only when asked for after a change. Siblings have different arrival numbers, so no
    // two compare equal: z 1, 0, 0 with arrivals 1, 2, 3 gives arrivals 2, 3, 1. Removing a child
    // keeps the order, so it needs no new sort.
    if (!areChildrenSorted_) {
        std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
        });
        areChildrenSorted_ = true;
    }
    return children_;
}

Node* Node::findChild(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    z_ = z;
    if (parent_) {
        // A new number even for an unchanged z, which moves the node behind its equals in the list
        // and so draws it over them.
        arrival_ = ++parent_->childArrivals_;
        parent_->areChildrenSorted_ = false;
    }
}

void Node::enterScene() {
    // Set before `onEnter`, so a child added there enters at once; the loop below then skips it as
    // already running.
    running_ = true;
    if (touchHandling_) {
        director().getTouches().addHandler(*this);
    }
    director().getScheduler().enlist(*this);
    onEnter();
    // A copy, since a child's callback may add or remove its siblings.
    for (const Ref<Node>& child : std::vector(getChildren())) {
        // An earlier callback may have taken this node out of the scene or given the child another
        // parent.
        if (running_ && child->parent_ == this && !child->running_) {
            child->enterScene();
        }
    }
}

void Node::exitScene() {
    // Cleared first, so a `touchCancelled` caused by the removal below already sees the node as
    // out of the scene.
    running_ = false;
    if (touchHandling_) {
        director().getTouches().removeHandler(*this);
    }
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->running_) {
            child->exitScene();
        }
    }
}

void Node::cleanUp() {
    stopAllActions();
    updateInterval_.reset();
    // A timer scheduled later starts from zero, not from the time this one had gathered.
    sinceUpdate_ = 0;
    for (const Ref<Node>& child : children_) {
        child->cleanUp();
    }
}

void Node::runAction(Action action) {
    actions_.push_back(std::make_unique<ActionRun>(std::move(action)));
    // Otherwise `enterScene` enlists the node when it joins the scene.
    if (running_) {
        director().getScheduler().enlist(*this);
    }
}

void Node::stopAllActions() {
    // Only marked while the director may be inside one of them; `advanceActions` sweeps.
    for (const auto& run : actions_) {
        run->stop();
    }
    // Off the scheduler's list, nothing is stepping through the runs, so they can go at once.
    if (!isScheduled_) {
        actions_.clear();
    }
}

bool Node::isRunningAction(int tag) const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [tag](const auto& run) { return !run->isOver() && run->getTag() == tag; });
}

void Node::advanceActions(float dt) {
    // By index: a callback may start more actions, which begin with the next frame.
    const std::size_t count = actions_.size();
    // Asked again before each run, since the last one's callback may have removed or paused the
    // node. Runs are held by pointer, so one stays in place while its callback grows the vector.
    for (std::size_t i = 0; i < count && isActive(); ++i) {
        actions_[i]->advance(*this, dt);
    }
    std::erase_if(actions_, [](const auto& run) { return run->isOver(); });
}

void Node::scheduleUpdate(float interval) {
    updateInterval_ = interval;
    if (running_) {
        director().getScheduler().enlist(*this);
    }
}

void Node::update(float /*dt*/) {}

bool Node::isActive() const {
    return running_ && !paused_ && !director().isSceneReplaced();
}

void Node::paint(Painter& painter, const Transform& parentToScene) const {
    if (!visible_) {
        return;
    }
    const Transform toScene = parentToScene * getTransformToParent();
    // Unlike hiding, zero opacity skips this node's own drawing and still paints the children.
    if (tint_.opacity > 0) {
        draw(painter, toScene);
    }
    for (const Ref<Node>& child : getChildren()) {
        child->paint(painter, toScene);
    }
}

void Node::draw(Painter& /*painter*/, const Transform& /*toScene*/) const {}

void Node::handleTouches(TouchHandling handling) {
    touchHandling_ = handling;
    if (running_) {
        // The priority may have changed, so the node needs a new place in the list. Removing it
        // also cancels the touches it holds.
        director().getTouches().removeHandler(*this);
        director().getTouches().addHandler(*this);
    }
}

bool Node::touchBegan(const Touch& /*touch*/) {
    return true;
}

void Node::touchMoved(const Touch& /*touch*/) {}

void Node::touchEnded(const Touch& /*touch*/) {}

void Node::touchCancelled(const Touch& /*touch*/) {}

bool Node::isPressedAt(Point /*inScene*/) const {
    return false;
}

} // namespace kelvaro
