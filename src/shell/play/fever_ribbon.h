#pragma once

#include "engine/scene/node.h"

namespace kelvaro {

/// The bunting that hangs under the top bar during a fever. It starts hidden.
class FeverRibbon : public Node {
public:
    static Ref<FeverRibbon> create() { return makeRef<FeverRibbon>(); }

    FeverRibbon();

    /// Hangs it for the window's orientation.
    void place();
    void setWaving(bool isWaving);
};

} // namespace kelvaro
