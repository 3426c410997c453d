#pragma once

#include "engine/scene/action.h"
#include "model/grid.h"

#include <string_view>

namespace kelvaro {

/// Frame animations that are cut from a sheet of equal frames, numbered row by row.
class Animation {
public:
    struct Playback {
        /// Otherwise it repeats for ever.
        bool once = false;
        bool reverse = false;
        float secondsPerFrame = 0.15f;
    };

    static Action getAnimation(std::string_view file, Size frameSize, Grid layout, int start,
                               int count);
    static Action getAnimation(std::string_view file, Size frameSize, Grid layout, int start,
                               int count, Playback playback);
};

} // namespace kelvaro
