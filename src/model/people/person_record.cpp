/*
 * Writes a person into a plain save record and brings one back from it. A target is a pointer, so
 * it is stored as row, column and kind, and looked up again in the center's grid on loading.
 * Position, state and flags are plain values and are copied across directly.
 */
#include "model/people/person.h"

#include "model/center/game_center.h"

namespace kelvaro {
namespace {

CenterObject* findObject(const CenterGrid& cell, ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Hallway:
        return cell.hallway;
    case ObjectKind::Game:
        return cell.game;
    case ObjectKind::Stair:
        return cell.stair;
    case ObjectKind::Entry:
        return cell.entry;
    default:
        return nullptr;
    }
}

// A bridge is saved as an entry because findObject looks in a cell's entry slot but has no case
// for bridges. Saved under its own kind, it would come back as null and end the list of targets.
RowCol describeTarget(const CenterObject* target) {
    const ObjectKind kind = target->getKind();
    return {target->row, target->col, kind == ObjectKind::Bridge ? ObjectKind::Entry : kind};
}

} // namespace

PersonSaveData Person::getDataStruct() const {
    PersonSaveData save{.id = id,
                        .facing = static_cast<int>(facing_),
                        .state = static_cast<int>(state_),
                        .x = getPosition().x,
                        .y = getPosition().y,
                        .awayElapsed = awayElapsed_,
                        .awayTime = getAwayTime(),
                        .stairExitX = stairExit_.x,
                        .stairExitY = stairExit_.y,
                        .isNoPlay = isNoPlay_,
                        .isVisible = isVisible(),
                        .isBlocked = isBlocked_,
                        .kind = type};
    // Slots past the last target get kNoTarget, which restoreTargets reads as the end of the list.
    // Targets beyond the size of the record's array are not saved.
    for (std::size_t i = 0; i < save.targets.size(); ++i) {
        save.targets[i] = i < targets_.size() ? describeTarget(targets_[i]) : kNoTarget;
    }
    return save;
}

void Person::restore(const PersonSaveData& save) {
    facing_ = static_cast<Facing>(save.facing);
    state_ = static_cast<State>(save.state);
    setPosition({save.x, save.y});
    awayElapsed_ = save.awayElapsed;
    stairExit_ = {save.stairExitX, save.stairExitY};
    isNoPlay_ = save.isNoPlay;
    isBlocked_ = save.isBlocked;
    // Closing time waits for every visitor who can be seen, so nobody outside may be.
    setVisible(save.isVisible && isInside());
    if (center_) {
        restoreTargets(save);
    }
    setAnimation(state_);
}

// Keeps the saved order, which matters because walking takes new stairs in at the front. A slot
// without a cell is skipped, but a cell that lacks the object ends the list there.
void Person::restoreTargets(const PersonSaveData& save) {
    for (const RowCol& slot : save.targets) {
        if (slot == kNoTarget) {
            return;
        }
        if (const CenterGrid* cell = center_->getGrid(slot.row, slot.col)) {
            CenterObject* target = findObject(*cell, slot.kind);
            if (!target) {
                return;
            }
            targets_.emplace_back(target);
        }
    }
}

} // namespace kelvaro
