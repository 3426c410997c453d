/*
 * Moves one figure along the title street, a frame at a time. Each walk ends at the door or past
 * the end it is heading for; the figure then hides, waits, and resetPerson draws its next walk.
 * The three flags chosen there steer step until the next reset.
 */
#include "shell/title/cover_person.h"

#include "data/utils.h"
#include "model/animation.h"
#include "model/people/person.h"

#include <cmath>

namespace kelvaro {
namespace {

// Points a frame.
constexpr float kSpeed = 0.5f;
constexpr float kClimbSpeed = 0.4f;

constexpr float kTurnInDistance = 40;
constexpr float kLeftEnd = -32;
constexpr float kRightEnd = 480;
// Only those who walk above this height are near enough to the door to go in.
constexpr float kNearSide = 50;

float pick(int low, int high) {
    return static_cast<float>(Utils::getRandNum(low, high));
}

bool tossCoin() {
    return Utils::getRandNum(0, 1) != 0;
}

float pickLane() {
    return pick(8, 70);
}

} // namespace

CoverPerson::CoverPerson(std::string_view sheet, Point entryPoint) : entryPoint_(entryPoint) {
    body_ = addChild(Sprite::create());
    initPosition();
    body_->runAction(
        Animation::getAnimation(sheet, Person::kFrameSize, {.row = 1, .col = 4}, 1, 3,
                                {.secondsPerFrame = Utils::getRandFloatNum(0.2f, 0.3f)}));
}

// The first walk may start anywhere along the street, and as isGoingIn_ is still false it always
// leads past the door.
void CoverPerson::initPosition() {
    isFacingLeft_ = tossCoin();
    setPosition({pick(-100, 640), pickLane()});
}

void CoverPerson::resetPerson() {
    setVisible(true);
    // A walk out of the door is never followed by another. After a walk that was meant to go in,
    // the next one always comes out; otherwise a coin decides.
    isComingOut_ = !isComingOut_ && (isGoingIn_ || tossCoin());
    isFacingLeft_ = tossCoin();
    if (isComingOut_) {
        setPosition(entryPoint_);
    } else {
        setPosition({isFacingLeft_ ? pick(512, 640) : pick(-100, -30), pickLane()});
    }
    // Must follow the placing, since it reads the new height: lane 50 stays outside, lane 51 may
    // go in.
    isGoingIn_ = getPosition().y > kNearSide && tossCoin();
}

void CoverPerson::step() {
    if (!isVisible()) {
        return;
    }
    body_->setFlippedX(!isFacingLeft_);
    setPosition(getPosition() + Point{isFacingLeft_ ? -kSpeed : kSpeed, 0});
    // The limit is drawn afresh each frame, so the way down flattens out: 30 points below the door
    // about half the draws still lower the figure, and at 60 none do.
    if (isComingOut_ && getPosition().y > entryPoint_.y - pick(0, 60)) {
        setPosition(getPosition() - Point{0, kSpeed});
    } else if (isTurningToDoor()) {
        setPosition(getPosition() + Point{0, kClimbSpeed});
    }
    if (hasLeftStreet()) {
        setVisible(false);
        // Being hidden makes step return early, so this wait is started just once for each walk.
        runAction(Action().delay(pick(5, 30)).call([this] { resetPerson(); }));
    }
}

bool CoverPerson::isTurningToDoor() const {
    const Point fromDoor = getPosition() - entryPoint_;
    if (isComingOut_ || !isGoingIn_ || fromDoor.y >= 0 || fromDoor.x == 0) {
        return false;
    }
    return isFacingLeft_ ? fromDoor.x <= kTurnInDistance
                         : fromDoor.x >= -kTurnInDistance && fromDoor.x < 0;
}

bool CoverPerson::hasLeftStreet() const {
    const Point fromDoor = getPosition() - entryPoint_;
    // Someone coming out starts on the door itself and would otherwise vanish at once.
    const bool wentIn = !isComingOut_ && std::abs(fromDoor.x) < 15 && std::abs(fromDoor.y) < 2;
    // Only the end ahead counts, because a figure enters from beyond the opposite one.
    return wentIn || (isFacingLeft_ ? getPosition().x < kLeftEnd : getPosition().x > kRightEnd);
}

} // namespace kelvaro
