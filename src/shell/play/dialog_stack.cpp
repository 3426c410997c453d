// Dialogs stack on the play screen. Play resumes, or the menu bar returns, only when the last one
// has closed, and the menu bar never stands open over a running game.

#include "shell/play/center_scene.h"

namespace kelvaro {
namespace {

constexpr int kRescueMoney = 120'000;

} // namespace

// All dialogs share one tag, which is how hasOpenDialog() finds out whether any is left. The menu
// stays hidden until resumeScene() or returnToMenuBar() brings it back.
void CenterScene::showDialog(DialogLayer* dialog) {
    dialog->setDelegate(this);
    addChild(dialog, DialogLayer::kZOrder, DialogLayer::kTag);
    menuLayer->hideMenuBar();
    menuLayer->hideMenuButton();
}

MessageDialogLayer* CenterScene::showMessageDialog(const Text& title, const Text& text,
                                                   Pausing pausing, FollowUp followUp) {
    const auto card = CreateLayer<MessageDialogLayer>(title, text);
    // Acted on only when the card is confirmed; leaving by the back button drops it.
    card->followUpAction = followUp;
    showDialog(card);
    if (pausing == Pausing::Yes) {
        pauseScene();
    }
    return card;
}

MessageDialogLayer* CenterScene::showNotice(const Text& text, Pausing pausing, FollowUp followUp) {
    return showMessageDialog(Msg::NoticeTitle, text, pausing, followUp);
}

ResultDialogLayer* CenterScene::showResultDialog() {
    const auto card = CreateLayer<ResultDialogLayer>();
    card->setDialogTitle(Msg::NoticeTitle);
    showDialog(card);
    return card;
}

void CenterScene::dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) {
    if (dialog && tag == DialogLayer::CONFIRM) {
        confirmDialog(*dialog);
    } else if (dialog && tag == DialogLayer::BACK) {
        leaveDialog(*dialog);
    }
}

void CenterScene::confirmDialog(DialogLayer& dialog) {
    if (const auto* card = dynamic_cast<MessageDialogLayer*>(&dialog)) {
        // Runs before the card closes. If it opens another dialog, closeDialog() finds that one
        // and returns false, so play does not resume beneath it.
        runFollowUp(card->followUpAction);
        // Any confirmed message card will do, once the rescue notice has been shown.
        payRescueMoney();
    }
    if (closeDialog(dialog)) {
        resumeScene();
    }
}

void CenterScene::leaveDialog(DialogLayer& dialog) {
    if (!closeDialog(dialog)) {
        return;
    }
    // With pausedByMenu_ set, the player came from the menu bar and goes back there, even from a
    // dialog that would otherwise lead back to play.
    if (dialog.leadsBackToPlay() && !pausedByMenu_) {
        resumeScene();
    } else {
        returnToMenuBar();
    }
}

bool CenterScene::closeDialog(DialogLayer& dialog) {
    // The dialog must be gone from the children when this returns, or the check below would count
    // it as still open.
    dialog.dismissDialog();
    if (hasOpenDialog()) {
        // Dialogs have the highest z, so the last child is the one on top.
        getChildren().back()->setVisible(true);
        return false;
    }
    // Build mode takes its own controls back, and the false keeps the caller from resuming play or
    // opening the menu bar.
    if (getCenter().getIsBuildMode()) {
        showBuildControls();
        return false;
    }
    return true;
}

void CenterScene::runFollowUp(FollowUp followUp) {
    switch (followUp) {
    case FollowUp::OpenCenter:
        return getCenter().setIsOpen(true);
    case FollowUp::OfferHiring:
        // Hiring takes two steps: this card explains it the first time, and its own follow-up
        // opens the list.
        return explainFirstUse(getProgression().isHireStaffMsgShown, {Msg::HireHint},
                               FollowUp::OpenHireStaff);
    case FollowUp::OpenUpgrade:
        return openUpgrade();
    case FollowUp::OpenBuild:
        return openBuild();
    case FollowUp::OpenDevelop:
        return openDevelop();
    case FollowUp::OpenInvest:
        return openInvest();
    case FollowUp::OpenChangeJobs:
        return openChangeJobs();
    case FollowUp::OpenHireStaff:
        return openHireStaff();
    case FollowUp::BringInvestmentVisitors:
        // The investment is still held here although it has ended, because its visitors come only
        // now.
        return investOpenedClient(runningInvestment_);
    case FollowUp::CarryStaffOver:
        return saveStaffAttributes();
    case FollowUp::BackToTitle:
        return returnToTitle();
    default:
        return;
    }
}

// Does nothing until showPendingMessages() has shown the notice; clearing both flags then keeps
// the next confirmed card from paying again.
void CenterScene::payRescueMoney() {
    if (!rescueMessageShown_) {
        return;
    }
    // Given first: a debt that outlasts the rescue must not arm it again.
    getProgression().isRescueMoneyGiven = true;
    rescueArmed_ = false;
    rescueMessageShown_ = false;
    getCenter().addMoney(kRescueMoney, true);
}

void CenterScene::returnToMenuBar() {
    // Remembered until resumeScene(), so that dialogs opened from the bar return to it.
    pausedByMenu_ = true;
    pauseScene();
    menuLayer->showMenuBar();
    menuLayer->showMenuButton();
}

} // namespace kelvaro
