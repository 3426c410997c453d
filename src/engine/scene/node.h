#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/draw/painter.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kelvaro {

class ActionRun;

/// An element of the scene graph. A node owns its children, whose positions count from its
/// bottom-left corner. A plain node has no size and draws nothing.
class Node : public Counted {
public:
    static Ref<Node> create() { return makeRef<Node>(); }

    Node();
    ~Node() override;

    Point getPosition() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }

    /// Hiding a node hides what it holds; colour and opacity apply to the node alone.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    Color getColor() const { return tint_.color; }
    void setColor(Color color) { tint_.color = color; }
    std::uint8_t getOpacity() const { return tint_.opacity; }
    void setOpacity(std::uint8_t opacity) { tint_.opacity = opacity; }

    Transform getTransformToParent() const;
    Transform getTransformToScene() const;
    Rect getSceneBox() const;
    Point toScenePoint(Point own) const { return getTransformToScene().apply(own); }
    Point toOwnPoint(Point inScene) const;
    bool containsScenePoint(Point inScene) const;

    /// Takes the child from any parent that it has, and returns it for setting up.
    template <class T>
    T* addChild(const Ref<T>& child, int z = 0, int tag = kNoTag) {
        return addChild(child.get(), z, tag);
    }
    template <class T>
    T* addChild(T* child, int z = 0, int tag = kNoTag) {
        adopt(*child, z, tag);
        return child;
    }

    /// With clean-up: ends the actions and updates of the node and of all that it holds. The node
    /// stays alive until the frame ends, so anything may remove itself from its own callback.
    void removeFromParent();
    /// Without clean-up: actions and updates go on when the node is added again.
    void detachFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// In drawing order: by z, and equal z in order of arrival.
    const std::vector<Ref<Node>>& getChildren() const;
    /// The first child with the tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    /// Counts as arriving anew among the siblings.
    void setZOrder(int z);

    /// Actions and updates run only while the node is in the running scene and not paused.
    void runAction(Action action);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    /// Has `update` called every `interval` seconds; with 0, in every frame and before the timers.
    void scheduleUpdate(float interval = 0);
    virtual void update(float dt);
    /// Pauses this node's own actions and updates, not its children's.
    void setPaused(bool paused) { paused_ = paused; }
    bool isInRunningScene() const { return running_; }
    /// Whether its time runs right now.
    bool isActive() const;

    /// Draws the node and all that it holds.
    void paint(Painter& painter, const Transform& parentToScene) const;

protected:
    /// A parent enters before its children, which follow in drawing order.
    virtual void onEnter() {}
    virtual void draw(Painter& painter, const Transform& toScene) const;
    Tint getTint() const { return tint_; }

    /// Has the touch callbacks called whenever the node is in the running scene.
    void handleTouches(TouchHandling handling);
    /// Returns true to claim the touch, and so to hear of its moves and its end.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    /// For a node that presses: whether a touch there is its own. Asking changes nothing.
    virtual bool isPressedAt(Point inScene) const;

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    void adopt(Node& child, int z, int tag);
    Node* findChild(int tag) const;
    void enterScene();
    void exitScene();
    void cleanUp();
    bool hasTimedWork() const { return !actions_.empty() || updateInterval_; }
    void advanceActions(float dt);

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    Tint tint_;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool isScheduled_ = false;
    mutable bool areChildrenSorted_ = true;

    int tag_ = kNoTag;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t childArrivals_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;

    std::vector<std::unique_ptr<ActionRun>> actions_;
    std::optional<float> updateInterval_;
    float sinceUpdate_ = 0;
    std::optional<TouchHandling> touchHandling_;
};

/// Any node can be the root of a scene.
using Scene = Node;

} // namespace kelvaro
