/*
 * Steps a person, visitor or staff, through its states, one state per frame. It waits at a door,
 * walks to its first target, performs there and walks on until the targets run out; one who is
 * away returns to a door after a while. The derived class supplies the targets, the work at each
 * and the ending. The way in runs as a timed action outside the state steps, with `isEntering_`
 * set meanwhile, so a reset has to cancel both.
 */
#include "model/people/person.h"

#include "data/language.h"
#include "data/saturate.h"
#include "engine/widgets/control_button.h"
#include "model/animation.h"
#include "model/center/game_center.h"
#include "model/world/game_time.h"

#include <cmath>

namespace kelvaro {
namespace {

constexpr Point kBodyPosition{0, 5};
constexpr Size kTapSize{20, 32};
/// Seen from behind, facing a machine.
constexpr Rect kBusyFrame{0, 0, 19, 32};
constexpr float kDoorSeconds = 1;

} // namespace

// `sheet` must be set already, as the standing picture and the walk animation are both cut from
// it. The tap area is fully transparent and is there just to catch taps.
void Person::initFigure(GameCenter* center, Gender gender, std::string_view effectImage) {
    center_ = center;
    gender_ = gender;
    opened = true;
    bought = true;
    setVisible(false);

    body_ = addChild(Sprite::create(sheet, kStandingFrame), 1);
    body_->setPosition(kBodyPosition);
    walkAnimation_ = Animation::getAnimation(sheet, kFrameSize, {1, 4}, 1, 3);

    tapArea_ = addChild(ControlButton::create("stub_box.png", kTapSize));
    tapArea_->setPosition(kBodyPosition);
    tapArea_->setOpacity(0);
    tapArea_->setAction([this] { personSelected(); });

    effect_ = addChild(Sprite::create(effectImage));
    effect_->setVisible(false);
}

std::string Person::getName() const {
    return Language::nameOf(*this);
}

void Person::setHome(GameCenter* center, AIManager* manager) {
    center_ = center;
    manager_ = manager;
    // Targets are dropped so that they are no longer referenced, and actions are stopped so that a
    // pending door sequence cannot call inEntryToWalk without a center.
    if (!center) {
        dropTargets();
        stopAllActions();
        delegate_ = nullptr;
    }
}

void Person::setDelegate(PersonDelegate* delegate) {
    if (delegate) {
        delegate_ = delegate;
    }
}

void Person::personSelected() {
    if (delegate_ && isVisible()) {
        delegate_->personSelected(this);
    }
}

void Person::update(float dt) {
    if (!center_) {
        return;
    }
    // The figure turns only when x has changed, so standing still or moving straight up or down
    // keeps the way it faced.
    const float xBefore = getPosition().x;
    switch (state_) {
    case State::Outside:
        updateOutside();
        break;
    case State::AtEntry:
        updateAtEntry();
        break;
    case State::Walking:
        updateWalking();
        break;
    case State::OnStair:
        if (moveOnStair()) {
            startWalking();
        }
        break;
    case State::AtTarget:
        updateAtTarget(dt);
        break;
    case State::Away:
        updateAway(dt);
        break;
    }
    if (getPosition().x != xBefore) {
        body_->setFlippedX(getPosition().x > xBefore);
    }
}

// A person who is not standing at a door is moved to one by the reset, and passes this test on a
// later frame.
void Person::updateOutside() {
    if (checkIsInEntry(false)) {
        state_ = State::AtEntry;
    } else {
        resetStatus();
    }
}

// Whoever finds the door free claims it with `setIsUsing`, and others at that door keep waiting.
// `isEntering_` stops this step from starting a second sequence during the one second before the
// person comes in.
void Person::updateAtEntry() {
    if (isEntering_ || isShutOut()) {
        return;
    }
    Entry* door = checkIsInEntry(true);
    if (!door) {
        // It was taken away while the person waited.
        state_ = State::Outside;
    } else if (!door->getIsUsing()) {
        door->setIsUsing(true);
        door->open();
        runAction(Action().delay(kDoorSeconds).call([this] { inEntryToWalk(); }));
        isEntering_ = true;
    }
}

// Targets are found before walking starts, since the next frame already heads for the first of
// them.
void Person::inEntryToWalk() {
    visits = saturatingAdd(visits, 1);
    findTargets();
    setVisible(true);
    startWalking();
    isEntering_ = false;
}

void Person::updateWalking() {
    // On the way to the last target, a closed door within the wider reach is opened ahead of
    // arrival, provided it stands on the target's own cell.
    if (targets_.size() == 1) {
        const CenterObject* last = getTarget();
        Entry* door = checkIsInEntry(true);
        if (door && !door->isOpen && door->row == last->row && door->col == last->col) {
            door->open();
        }
    }
    if (!walkToTarget()) {
        return;
    }
    if (!isNoPlay_) {
        facing_ = Facing::AtTarget;
        setAnimation(State::AtTarget);
    }
    state_ = State::AtTarget;
    if (Entry* door = checkIsInEntry(false)) {
        door->setIsUsing(true);
    }
}

// A blocked target, or a person who does not play, skips the performance and moves straight on.
void Person::updateAtTarget(float dt) {
    if (!isBlocked_ && !isNoPlay_ && !performAction(dt)) {
        return;
    }
    isBlocked_ = false;
    facing_ = Facing::AfterTarget;
    // performAction may have just added a target behind the finished one, so a size of 1 means
    // nothing follows. With A, B and a door, the list becomes B and the door while open, but the
    // door alone at closing time. No state is set after performEnd, so that call has to choose the
    // next one.
    if (targets_.size() <= 1) {
        targets_.clear();
        performEnd();
        return;
    }
    // At closing time only the last target, the way out, is kept.
    targets_.erase(targets_.begin(), isShutOut() ? targets_.end() - 1 : targets_.begin() + 1);
    startWalking();
}

void Person::updateAway(float dt) {
    awayElapsed_ += dt;
    if (awayElapsed_ >= getAwayTime()) {
        resetStatus();
    }
}

// Scales with the game speed value: 4 gives a wait of 10.
float Person::getAwayTime() {
    return 2.5f * GameTime::getGameSpeed();
}

// Reads the center without a check; update returns early when there is none.
bool Person::isShutOut() const {
    return !center_->getIsOpen() && keepsOpeningHours();
}

// Offsets must be below 21 across and 5 up or down when `near` is set, and below 2 both ways
// otherwise. The first door in reach is returned, or null.
Entry* Person::checkIsInEntry(bool near) const {
    // Whole points count: an offset of 1.9 is still 1.
    const Point reach = near ? Point{21, 5} : Point{2, 2};
    for (const CenterGrid* cell : center_->getEntryCells()) {
        const Point offset = getPosition() - cell->entry->getStandPoint();
        if (std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y) {
            return cell->entry;
        }
    }
    return nullptr;
}

// Targets are dropped through the virtual call, so a visitor also leaves its queue. The move to a
// door comes last and lets the next frame start from there. In a center without doors the person
// stays hidden where it is, and the reset repeats each frame.
void Person::resetStatus() {
    state_ = State::Outside;
    dropTargets();
    isBlocked_ = false;
    stairExit_ = {};
    awayElapsed_ = 0;
    // A door sequence that was under way must not bring the person in later.
    stopAllActions();
    isEntering_ = false;

    setAnimation(State::Outside);
    hideEffect();
    setVisible(false);
    toAnyEntry();
}

void Person::toAnyEntry() {
    if (const Entry* door = center_ ? center_->getAnyEntry() : nullptr) {
        setPosition(door->getStandPoint());
    }
}

void Person::dropTargets() {
    targets_.clear();
}

CenterObject* Person::getTarget() const {
    return targets_.empty() ? nullptr : targets_.front().get();
}

// The kind is checked first because the cast itself is not.
Game* Person::getTargetGame() const {
    CenterObject* target = getTarget();
    return target && target->getKind() == ObjectKind::Game ? static_cast<Game*>(target) : nullptr;
}

bool Person::isAt(const Game& machine) const {
    const Grid cell = getCell();
    const CenterGrid* grid = center_->getGrid(cell.row, cell.col);
    return grid && grid->game.get() == &machine;
}

void Person::startWalking() {
    setAnimation(State::Walking);
    state_ = State::Walking;
}

// States not named here keep the last frame and merely stop the animation.
void Person::setAnimation(State state) {
    body_->stopAllActions();
    if (state == State::AtEntry) {
        body_->setTextureRect(kStandingFrame);
    } else if (state == State::AtTarget) {
        body_->setTextureRect(kBusyFrame);
    } else if (state == State::Walking || state == State::OnStair) {
        body_->runAction(walkAnimation_);
    }
    // An animation started while the scene is paused would run on its own, so it is paused here at
    // once.
    if (center_ && center_->isScenePaused) {
        setPaused(true);
        body_->setPaused(true);
    }
}

// Stopping the motion can leave the image partway up, so it is moved back for its next use.
void Person::hideEffect() {
    effect_->stopAllActions();
    effect_->setVisible(false);
    effect_->setPosition({});
}

void Person::pauseFigure() {
    tapArea_->setEnabled(false);
    body_->setPaused(true);
    effect_->setPaused(true);
}

void Person::resumeFigure() {
    tapArea_->setEnabled(true);
    body_->setPaused(false);
    effect_->setPaused(false);
    // The person itself is released too, because setAnimation may have paused it along with the
    // body.
    setPaused(false);
}

} // namespace kelvaro
