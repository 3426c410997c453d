/*
 * Sets up a cell's button, which starts out hidden, and passes its taps to the delegate.
 */
#include "model/center/center_grid.h"

namespace kelvaro {

CenterGrid::CenterGrid(int cellRow, int cellCol)
    : ControlButton("expand_box.png", {kCellSize, kCellSize}), row(cellRow), col(cellCol) {
    setAnchor(anchor::kBottomLeft);
    setMode(GridMode::Hidden);
    // The delegate is read at each tap, so it can be set after construction.
    setAction([this] {
        if (delegate_) {
            delegate_->centerGridClickedCallback(this);
        }
    });
}

void CenterGrid::setMode(GridMode mode) {
    setOpacity(mode == GridMode::Shown ? kOpaque : 0);
}

} // namespace kelvaro
