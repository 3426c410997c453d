/*
 * Builds floor tiles, either new ones listed at 500 or ones put back where a record says.
 */
#include "model/objects/hallway.h"

namespace kelvaro {

Ref<Hallway> Hallway::create(const CenterObjectSaveData& record) {
    Ref<Hallway> tile = create();
    tile->restorePlace(record);
    return tile;
}

Hallway::Hallway() {
    describe({"Floor", "地板", 500, "unit_0.png"});
    addPicture(imageName);
}

} // namespace kelvaro
