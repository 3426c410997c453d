#include "shell/play/scroll_layer.h"

#include "engine/director.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// The bounds keep a square of this side filled, which fits the window in both orientations.
constexpr float kViewBox = 320;
constexpr float kOutOfBoundsDrag = 0.3f;
constexpr float kGlideSeconds = 0.1f;
// A pinch rests at scale 1 for this much either way, so that true size is easy to find.
constexpr float kDeadZone = 0.1f;

Point cutToWholePoints(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

float cutToThousandths(float value) {
    return std::trunc(value * 1000) / 1000;
}

/// Content smaller than the view box has a negative reach, and is pinned at the lower bound.
float clampToReach(float position, float contentLength) {
    const float reach = (contentLength - kViewBox) / 2;
    return std::max(-reach, std::min(position, reach));
}

} // namespace

void ScrollLayer::init() {
    view_ = addChild(Layer::create());
    container_ = view_->addChild(Layer::create());
    handleTouches({.priority = 0});
    scheduleUpdate();
}

void ScrollLayer::update(float /*dt*/) {
    if (isLandscape_ == director().isLandscape()) {
        return;
    }
    isLandscape_ = director().isLandscape();
    view_->setPosition(director().getWindowSize().center());
    setContentOffset(contentOffset_);
    if (touches_.size() == 1) {
        glideIntoBounds();
    }
}

void ScrollLayer::setContainer(Node* content) {
    container_->removeAllChildren();
    content_ = container_->addChild(content);
}

void ScrollLayer::setContentOffset(Point offset) {
    contentOffset_ = offset;
    content_->setPosition(cutToWholePoints(offset * content_->getScaleX()));
}

void ScrollLayer::setCanTouch(bool canTouch) {
    canTouch_ = canTouch;
    if (!canTouch) {
        touches_.clear();
    }
}

bool ScrollLayer::touchBegan(const Touch& touch) {
    if (!canTouch_) {
        return false;
    }
    // A glide that is still under way would undo the start of the drag.
    container_->stopAllActions();
    touches_.push_back(touch);
    if (touches_.size() == 2) {
        beginPinch();
    }
    return true;
}

void ScrollLayer::touchMoved(const Touch& touch) {
    const auto tracked = std::find_if(touches_.begin(), touches_.end(),
                                      [&](const Touch& each) { return each.id == touch.id; });
    if (tracked == touches_.end()) {
        return;
    }
    *tracked = touch;
    if (touches_.size() == 1) {
        drag(touch.location - touch.previousLocation);
    } else if (touches_.size() == 2) {
        pinch();
    }
}

void ScrollLayer::touchEnded(const Touch& touch) {
    if (touches_.size() == 1) {
        glideIntoBounds();
    }
    touchCancelled(touch);
}

void ScrollLayer::touchCancelled(const Touch& touch) {
    std::erase_if(touches_, [&](const Touch& each) { return each.id == touch.id; });
}

Point ScrollLayer::clampToBounds(Point position) const {
    const float scale = content_->getScaleX();
    return {clampToReach(position.x, scrollSize_.width * scale),
            clampToReach(position.y, scrollSize_.height * scale)};
}

float ScrollLayer::getFingerDistance() const {
    return distance(touches_[0].location, touches_[1].location) / content_->getScaleX();
}

float ScrollLayer::getPinchedScale() const {
    float scale =
        cutToThousandths(content_->getScaleX() * getFingerDistance() / pinchStartDistance_);
    if (scale > 1 - kDeadZone && scale < 1 + kDeadZone) {
        scale = 1;
    } else if (scale > 1 && scale < zoomMaxScale_) {
        scale -= kDeadZone;
    } else if (scale < 1 && scale > zoomMinScale_) {
        scale += kDeadZone;
    }
    return cutToThousandths(std::max(zoomMinScale_, std::min(scale, zoomMaxScale_)));
}

void ScrollLayer::drag(Point movement) {
    const Point position = container_->getPosition();
    const bool isInBounds = clampToBounds(position) == position;
    container_->setPosition(position + movement * (isInBounds ? 1 : kOutOfBoundsDrag));
}

void ScrollLayer::beginPinch() {
    container_->setPosition(cutToWholePoints(clampToBounds(container_->getPosition())));
    pinchMidpoint_ = (touches_[0].location + touches_[1].location) * 0.5f;
    pinchStartDistance_ = getFingerDistance();
}

void ScrollLayer::pinch() {
    // Two fingers on one spot give no ratio to zoom by.
    if (pinchStartDistance_ == 0 || getFingerDistance() == 0) {
        return;
    }
    const Point held = content_->toOwnPoint(pinchMidpoint_);
    const float scale = getPinchedScale();
    content_->setScale(scale);
    content_->setPosition(contentOffset_ * scale);
    container_->setPosition(container_->getPosition() + pinchMidpoint_ -
                            content_->toScenePoint(held));

    // Measured afresh at a limit, so that pinching back answers at once.
    if (scale >= zoomMaxScale_ || scale <= zoomMinScale_) {
        pinchStartDistance_ = getFingerDistance();
    }
}

void ScrollLayer::glideIntoBounds() {
    container_->stopAllActions();
    container_->runAction(Action().moveTo(kGlideSeconds, clampToBounds(container_->getPosition())));
}

} // namespace kelvaro
