/*
 * Carries a job change from the staff list through the job grid to the new post. Choosing a
 * manager hides the list and opens the grid; the grid's choice is then either refused with a
 * notice or applied and announced. A level-up opens a staff card of its own.
 */
#include "shell/play/center_scene.h"

#include "dialogs/people/change_job_dialog_layer.h"
#include "dialogs/people/staff_info_dialog_layer.h"
#include "dialogs/people/staff_list_dialog_layer.h"

#include <fmt/core.h>

namespace kelvaro {

void CenterScene::openChangeJobs() {
    if (getPeople().getCenterStaffList().empty()) {
        showNotice(Msg::NoStaff, Pausing::Yes, FollowUp::OfferHiring);
    } else {
        showDialog(CreateLayer<StaffListDialogLayer>(gameWorld));
    }
}

void CenterScene::selectedLevelStaffCallback(DialogLayer* list, Staff* manager) {
    list->setVisible(false);
    showDialog(CreateLayer<ChangeJobDialogLayer>(manager));
}

void CenterScene::changeJobDialogLayerChangeJobCallback(ChangeJobDialogLayer* grid, Staff* staff,
                                                        const PostDBValue* post, int level) {
    grid->dismissDialog();
    // Post types start at 1 and the array at 0, so type 1 reads slot 0. A refused post leaves the
    // staff member unchanged.
    if (!staff->jobChangeAvailable[Staff::getPostType(post->id) - 1]) {
        showNotice(Msg::JobNotAvailable, Pausing::No);
        return;
    }
    staff->repairExp = 0;
    staff->setCurrentLv(staff->getPost(), post, level);
    // That brought up the level-up card, which waits until the notice has been read.
    getChildren().back()->setVisible(false);
    showNotice(fmt::format("{} {}{}{} LV.{}", Language::load(Msg::Manager), staff->getName(),
                           Language::load(Msg::JobChangedTo), Language::nameOf(*post), level),
               Pausing::No);
}

void CenterScene::staffLevelUp(Staff* staff, const PostDBValue* post, bool applied) {
    // Without an applied level-up the card gets empty Abilities in place of the post's bonus.
    const auto card = CreateLayer<StaffInfoDialogLayer>(applied ? post->bonus : Abilities{});
    card->showOnly(staff);
    showDialog(card);
    pauseScene();
}

} // namespace kelvaro
