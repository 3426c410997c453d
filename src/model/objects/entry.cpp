/*
 * Runs a door that swings open, stays so for three seconds and shuts itself, and that frees itself
 * when one user holds it too long. Both factories build the same object, then either close it or
 * restore it from a record.
 */
#include "model/objects/entry.h"

#include "model/animation.h"
#include "model/world/game_time.h"

namespace kelvaro {
namespace {

constexpr const char* kDoorImage = "door.png";
constexpr int kDoorFrames = 3;
constexpr float kSecondsHeldOpen = 3;

Action swing(bool shut) {
    return Animation::getAnimation(kDoorImage, {kCellSize, kCellSize}, {1, kDoorFrames}, 0,
                                   kDoorFrames, {.once = true, .reverse = shut});
}

} // namespace

Ref<Entry> Entry::create() {
    auto door = makeRef<Entry>();
    door->close();
    return door;
}

Ref<Entry> Entry::create(const CenterObjectSaveData& record) {
    auto door = makeRef<Entry>();
    door->restore(record);
    return door;
}

Entry::Entry() {
    describe({"Entry", "入口", 0, kDoorImage});
    addPicture(kDoorImage);
}

// Opening here replays the swing with a full hold, since the record does not say how long the door
// has stood open.
void Entry::restore(const CenterObjectSaveData& record) {
    restorePlace(record);
    isUsing_ = record.isUsing != 0;
    useTimer_ = record.useTimer;
    if (record.isOpen) {
        open();
    }
}

CenterObjectSaveData Entry::getDataStruct() const {
    CenterObjectSaveData record = CenterObject::getDataStruct();
    record.isUsing = isUsing_;
    record.isOpen = isOpen;
    record.useTimer = useTimer_;
    return record;
}

void Entry::open() {
    isOpen = true;
    // Drops the pending close() of an earlier open(), so the hold starts afresh.
    picture->stopAllActions();
    picture->runAction(swing(false).delay(kSecondsHeldOpen).call([this] { close(); }));
}

void Entry::close() {
    isOpen = false;
    picture->stopAllActions();
    picture->runAction(swing(true));
}

void Entry::update(float dt) {
    if (!isUsing_) {
        return;
    }
    // The limit is the length of a day in seconds.
    if (useTimer_ > GameTime::getGameSpeed()) {
        isUsing_ = false;
        useTimer_ = 0;
    }
    useTimer_ += dt;
}

} // namespace kelvaro
