#include "model/objects/bridge.h"

namespace kelvaro {

Ref<Bridge> Bridge::create() {
    auto bridge = makeRef<Bridge>();
    bridge->close();
    return bridge;
}

Ref<Bridge> Bridge::create(const CenterObjectSaveData& record) {
    auto bridge = makeRef<Bridge>();
    bridge->restore(record);
    return bridge;
}

Bridge::Bridge() {
    // The image is for the catalogue; on the grid it looks like any door.
    describe({"Bridge", "行人天橋", 500'000, "investment_2.png"});
}

CenterObjectSaveData Bridge::getDataStruct() const {
    CenterObjectSaveData record = Entry::getDataStruct();
    record.isOpen = 0;
    return record;
}

} // namespace kelvaro
