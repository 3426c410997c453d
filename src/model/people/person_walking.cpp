#include "model/people/person.h"

#include "model/center/game_center.h"
#include "model/world/game_time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace kelvaro {
namespace {

/// Near enough to a point. No step is longer than twice this, so nobody overshoots back and forth.
constexpr float kArrivalMargin = 2;
/// A target further above or below than this is on another floor.
constexpr float kSameFloorReach = 32;
constexpr float kGridLeft = -kCellSize / 2;

/// One step along an axis; true when there was no need for it.
bool approach(float& value, float goal, float step) {
    if (std::abs(goal - value) <= kArrivalMargin) {
        return true;
    }
    value += goal > value ? step : -step;
    return false;
}

struct Ride {
    Point entry;
    Point exit;
};

/// Where someone on that row gets on and off.
Ride planRide(const Stair& stair, int row) {
    const float forward = stair.getDirection() == Stair::Direction::Right ? 1 : -1;
    const float step = stair.isEscalator() ? 3 : 0;
    const Point bottom = stair.getStandPoint() + stair.getDownOffset();
    const Point top = stair.getStandPoint() + stair.getUpOffset();
    if (row == stair.row + 1) {
        return {top + Point{0, step}, bottom + Point{-6 * forward, -3}};
    }
    return {row == stair.row ? bottom + Point{-5 * forward, -step} : stair.getStandPoint(),
            top + Point{2 * forward, 3}};
}

const Stair* asStair(const CenterObject* object) {
    return object && object->getKind() == ObjectKind::Stair ? static_cast<const Stair*>(object)
                                                            : nullptr;
}

} // namespace

bool Person::isOnGrid(Point position) {
    constexpr float kMargin = kCellSize / 2;
    constexpr Rect kWalkable{kGridLeft - kMargin, -kMargin,
                             GameCenter::kCols * kCellSize + 2 * kMargin,
                             GameCenter::kRows * kFloorHeight + 2 * kMargin};
    return kWalkable.contains(position);
}

Grid Person::getCell() const {
    const Point position = getPosition();
    return {
        std::clamp(static_cast<int>(position.y / kFloorHeight), 0, center_->rows - 1),
        std::clamp(static_cast<int>((position.x - kGridLeft) / kCellSize), 0, center_->cols - 1)};
}

float Person::getWalkSpeed() const {
    const float dayLength = GameTime::getGameSpeed();
    const float speed = dayLength >= 2 ? 1 : 4 / dayLength;
    return center_->getIsFever() ? speed * 1.5f : speed;
}

bool Person::walkToTarget() {
    const CenterObject* target = getTarget();
    if (!target) {
        return true;
    }
    if (const Stair* stair = asStair(target)) {
        walkToStair(*stair);
        return false;
    }

    const Grid cell = getCell();
    const Point goal = target->getStandPoint();
    const float rise = goal.y - getPosition().y;
    if (std::abs(rise) > kSameFloorReach) {
        headForStair(cell, rise > 0 ? cell.row : cell.row - 1);
        return false;
    }
    if (cell.col != target->col &&
        !hasFloor(cell.row, cell.col + (cell.col < target->col ? 1 : -1))) {
        isBlocked_ = true;
        return true;
    }
    return moveToPoint(goal);
}

void Person::walkToStair(const Stair& stair) {
    if (!stair.isPlaced()) {
        // Pulled down on the way there: the next frame looks for another.
        targets_.erase(targets_.begin());
        return;
    }
    const Ride ride = planRide(stair, getCell().row);
    if (!moveToPoint(ride.entry)) {
        return;
    }
    setPosition(ride.entry);
    stairExit_ = ride.exit;
    if (stair.isEscalator()) {
        setAnimation(State::AtEntry);
    }
    state_ = State::OnStair;
}

void Person::headForStair(Grid cell, int row) {
    if (Stair* stair = findStair(cell, row)) {
        targets_.emplace(targets_.begin(), stair);
    } else {
        isBlocked_ = true;
        state_ = State::AtTarget;
    }
}

Stair* Person::findStair(Grid cell, int row) const {
    Stair* choice = nullptr;
    int best = INT_MAX;
    for (int col = 0; col < center_->cols; ++col) {
        const CenterGrid* candidate = center_->getGrid(row, col);
        const int distance = std::abs(col - cell.col);
        if (candidate && candidate->hasStair() && distance <= best) {
            // One that leads nowhere still hides the further ones to its right.
            best = distance;
            if (hasFloor(row + 1, col)) {
                choice = candidate->stair;
            }
        }
    }
    return choice;
}

bool Person::hasFloor(int row, int col) const {
    const CenterGrid* cell = center_->getGrid(row, col);
    return cell && cell->hasFloor();
}

bool Person::moveToPoint(Point point) {
    Point position = getPosition();
    const float speed = getWalkSpeed();
    const bool hasArrived =
        approach(position.x, point.x, speed) && approach(position.y, point.y, speed);
    setPosition(position);
    return hasArrived;
}

bool Person::moveOnStair() {
    // There is none when a game was saved with its rider still on a stair that had been removed.
    if (const Stair* stair = asStair(getTarget())) {
        Point position = getPosition();
        const Point speed = stair->getSpeed();
        const bool isLevel = approach(position.y, stairExit_.y, speed.y);
        if (!approach(position.x, stairExit_.x, speed.x) || !isLevel) {
            setPosition(position);
            return false;
        }
        targets_.erase(targets_.begin());
    }
    setPosition(std::exchange(stairExit_, {}));
    return true;
}

} // namespace kelvaro
