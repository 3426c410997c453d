#pragma once

#include "engine/scene/label.h"

namespace kelvaro {

/// Shows a line of typed text, shrunk to stay within the field. The typing is the host's business.
class TextField : public Label {
public:
    static Ref<TextField> create(float fontSize, float width, float minSize) {
        return makeRef<TextField>(fontSize, width, minSize);
    }

    TextField(float fontSize, float width, float minSize)
        : Label("", {.size = fontSize, .maxWidth = width, .minSize = minSize}) {}
};

} // namespace kelvaro
