#pragma once

#include "dialogs/people/floor_list_dialog_layer.h"
#include "dialogs/people/staff_info_dialog_layer.h"

#include <string>

namespace kelvaro {

/// The hire dialog: a vacant pair of floors leads to the applicants, any other to its manager's
/// dismissal. The delegate makes the change; a message card then tells of it.
class LevelStaffDialogLayer : public FloorListDialogLayer, public StaffInfoDialogLayerDelegate {
public:
    void init(const GameWorld* world) { FloorListDialogLayer::init(world, Vacancies::Enabled); }

    /// Set by a delegate that has a card of its own to follow the next message.
    bool isKeepHidden = false;

private:
    void floorsSelected(LevelInfo& floors) override;
    void selectedStaffInfoCallback(DialogLayer* card, Staff* staff) override;
    void dialogLayerItemSelectCallback(DialogLayer* dialog, TAG tag) override;

    /// Each returns the text of the message.
    std::string hire(Staff& staff);
    std::string dismiss(Staff& staff);

    Ref<LevelInfo> selectedFloors_;
};

} // namespace kelvaro
