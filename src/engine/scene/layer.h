#pragma once

#include "engine/scene/node.h"

namespace kelvaro {

/// A node as large as the window was when it was made, placed and scaled about its own origin.
class Layer : public Node {
public:
    static Ref<Layer> create() { return makeRef<Layer>(); }

    Layer();
};

} // namespace kelvaro
