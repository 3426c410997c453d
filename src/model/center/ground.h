#pragma once

#include "engine/scene/node.h"

namespace kelvaro {

/// The strip of street and soil under the building. The game's frame list must have been loaded.
class Ground : public Node {
public:
    static Ref<Ground> create(int width) { return makeRef<Ground>(width); }

    explicit Ground(int width);
};

} // namespace kelvaro
