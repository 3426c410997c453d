/*
 * Sets up a build tool's catalogue entry and picture: Remove costs 5'000, and the other action is
 * listed as Move for 10'000.
 */
#include "model/objects/action_object.h"

namespace kelvaro {

ActionObject::ActionObject(BuildAction action) : buildAction(action) {
    describe(action == BuildAction::Remove ? Listing{"Remove", "移除", 5'000, "remove.png"}
                                           : Listing{"Move", "移動", 10'000, "move.png"});
    addPicture(imageName, {0, 0});
}

} // namespace kelvaro
