/*
 * Hands the staff of the selected floors to the delegate, and does nothing without a fitting one.
 */
#include "dialogs/people/staff_list_dialog_layer.h"

#include "dialogs/people/delegates.h"

namespace kelvaro {

void StaffListDialogLayer::floorsSelected(LevelInfo& floors) {
    if (auto* delegate = getDelegateAs<StaffListDialogLayerDelegate>()) {
        delegate->selectedLevelStaffCallback(this, floors.getStaff());
    }
}

} // namespace kelvaro
