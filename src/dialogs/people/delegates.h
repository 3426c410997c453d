/*
 * Callback interfaces through which the staff dialogs hand over a decision, leaving the change
 * itself to the implementer. They inherit DialogLayerDelegate virtually, so one class can
 * implement them all and still have a single such base.
 */
#pragma once

// What the staff dialogs ask of the play screen.

#include "data/db_helper.h"
#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class ChangeJobDialogLayer;
class LevelInfo;
class LevelStaffDialogLayer;
class Staff;

class LevelStaffDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    // The dialog is passed along so that the handler can set its isKeepHidden.
    virtual void staffEmployedCallback(Staff* staff, LevelInfo* floors,
                                       LevelStaffDialogLayer* dialog) = 0;
    virtual void staffDismissedCallback(Staff* staff) = 0;
};

class StaffListDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void selectedLevelStaffCallback(DialogLayer* list, Staff* manager) = 0;
};

class ChangeJobDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void changeJobDialogLayerChangeJobCallback(ChangeJobDialogLayer* grid, Staff* staff,
                                                       const PostDBValue* post, int level) = 0;
};

} // namespace kelvaro
