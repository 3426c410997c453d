#pragma once

#include "model/people/staff.h"
#include "shell/kit/custom_cell1.h"
#include "shell/kit/dialog_layer.h"

#include <array>

namespace kelvaro {

/// The job grid: the posts that one staff member may move to. It leaves its verdict on each in the
/// staff member's `jobChangeAvailable`.
class ChangeJobDialogLayer : public DialogLayer, public CustomCell1Delegate {
public:
    static constexpr std::size_t kCellCount = 8;

    void init(Staff* staff);

    /// By post type - 1: the four tracks, then the four special posts.
    const std::array<CustomCell1*, kCellCount>& getCells() const { return cells_; }

private:
    void fillCell(std::size_t index);
    void confirmButtonCell1Callback(CustomCell1* cell, Counted* userObject) override;

    Ref<Staff> staff_;
    std::array<CustomCell1*, kCellCount> cells_{};
};

} // namespace kelvaro
