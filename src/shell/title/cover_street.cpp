/*
 * Fills the title street with walkers, steps them each frame, sorts them by depth and works the
 * door as they come near it.
 */
#include "shell/title/cover_street.h"

#include "data/db_helper.h"
#include "engine/director.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

constexpr Point kDoor{160, 92};
constexpr float kDoorReach = 7;
constexpr float kOpeningPerFrame = 0.07f;
constexpr float kClosingPerFrame = 0.05f;
constexpr float kSecondsHeldOpen = 0.5f;
// The last visitors of the table are left for the player to discover.
constexpr std::size_t kSecretVisitors = 10;

} // namespace

CoverStreet::CoverStreet() {
    initPeople();
    doorway_ = addChild(Sprite::create());
    doorway_->setTextureRect({0, 0, 25, 20});
    doorway_->setPosition(kDoor);
    doorway_->setScaleX(0);
    scheduleUpdate();
}

void CoverStreet::initPeople() {
    const auto& clients = DBHelper::getTable<ClientDBValue>();
    // Adding on the left avoids an unsigned wrap: 12 clients give two walkers, and 10 or fewer
    // give none.
    for (std::size_t i = 0; i + kSecretVisitors < clients.size(); ++i) {
        walkers_.push_back(addChild(CoverPerson::create(clients[i]->sheet.str(), kDoor)));
    }
}

void CoverStreet::update(float dt) {
    bool isSomeoneAtDoor = false;
    for (CoverPerson* walker : walkers_) {
        walker->step();
        const float y = walker->getPosition().y;
        // Lower figures are nearer and must cover the others: in a window 480 high, y 8 gives 472
        // and y 70 gives 410.
        const int depth = static_cast<int>(director().getWindowSize().height - y);
        if (depth != walker->getZOrder()) {
            walker->setZOrder(depth);
        }
        // Hidden walkers stay where they vanished, often at the door, so they must not count.
        isSomeoneAtDoor |= walker->isVisible() && std::abs(y - kDoor.y) < kDoorReach;
    }
    slideDoor(isSomeoneAtDoor, dt);
}

void CoverStreet::slideDoor(bool isSomeoneAtDoor, float dt) {
    float opening = doorway_->getScaleX();
    if (isSomeoneAtDoor) {
        opening = std::min(1.0f, opening + kOpeningPerFrame);
        doorTimer_ += dt;
    }
    // The timer runs only while someone is there. If they stay past the half second, opening and
    // closing balance near 0.95; the door shuts after they go, and only then does the timer
    // restart.
    if (doorTimer_ > kSecondsHeldOpen) {
        opening = std::max(0.0f, opening - kClosingPerFrame);
        if (opening == 0) {
            doorTimer_ = 0;
        }
    }
    doorway_->setScaleX(opening);
}

} // namespace kelvaro
