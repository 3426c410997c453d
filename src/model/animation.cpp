/*
 * Cuts a run of frames out of a sheet by their numbers and makes an animation action of them.
 */
#include "model/animation.h"

#include "engine/director.h"

#include <algorithm>

namespace kelvaro {

Action Animation::getAnimation(std::string_view file, Size frameSize, Grid layout, int start,
                               int count) {
    // The default playback runs forward and repeats for ever.
    return getAnimation(file, frameSize, layout, start, count, {});
}

// Of the layout only the column count is used, and it must not be zero. A count of zero or less
// leaves the frame list empty.
Action Animation::getAnimation(std::string_view file, Size frameSize, Grid layout, int start,
                               int count, Playback playback) {
    Texture* sheet = director().getTextures().getTexture(file);
    std::vector<SpriteFrame> frames;
    for (int index = start; index < start + count; ++index) {
        // With 4 columns, index 5 is row 1, column 1, so a frame of 32 by 48 starts at x 32, y 48.
        const Grid cell{index / layout.col, index % layout.col};
        frames.push_back(
            {sheet,
             {static_cast<float>(cell.col) * frameSize.width,
              static_cast<float>(cell.row) * frameSize.height, frameSize.width, frameSize.height}});
    }
    if (playback.reverse) {
        std::reverse(frames.begin(), frames.end());
    }
    Action action;
    action.animate(frames, playback.secondsPerFrame);
    return playback.once ? action : action.repeatForever();
}

} // namespace kelvaro
