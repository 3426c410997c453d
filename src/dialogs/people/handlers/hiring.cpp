/*
 * Opens the hire dialog and applies what it decides to the center's money, the progression and the
 * people.
 */
#include "shell/play/center_scene.h"

#include "dialogs/people/level_staff_dialog_layer.h"

namespace kelvaro {

void CenterScene::openHireStaff() {
    showDialog(CreateLayer<LevelStaffDialogLayer>(gameWorld));
    pauseScene();
}

void CenterScene::staffEmployedCallback(Staff* staff, LevelInfo* floors,
                                        LevelStaffDialogLayer* dialog) {
    Progression& registry = getProgression();
    // The dialog has already compared the money with the cost; it is not checked again here.
    getCenter().spend(staff->hireCost);
    registry.buyNewItem(ItemType::Staff, staff->id, true);
    getPeople().addPerson(ItemType::Staff, staff->id, floors->lowerRow(), floors->upperRow());

    if (!registry.isDevelopMenuOpened) {
        registry.isDevelopMenuOpened = true;
        registry.hasNewDevelop = true;
        // Keeps the dialog hidden once its message closes, leaving the tip in view.
        dialog->isKeepHidden = true;
        showNotice(Msg::FirstHireTip, Pausing::No);
    }
    registry.hasNewHireStaff = registry.checkHasNewStaff();
    registry.hasNewManage = registry.checkHasNewManage();
}

void CenterScene::staffDismissedCallback(Staff* staff) {
    // Undoes the placing and the ownership, but returns no money.
    getPeople().removePerson(ItemType::Staff, staff->id);
    getProgression().buyNewItem(ItemType::Staff, staff->id, false);
}

} // namespace kelvaro
