/*
 * Turns the player's choices in the menu layer into actions of the play scene. Build mode changes
 * what the menu button and the right button do. A picked item either opens its screen directly or
 * goes through explainFirstUse, which shows hint cards the first time and hands the follow-up to
 * one of them. The flags for hints and badges are kept in the progression and passed by reference,
 * so one helper serves several items.
 */
#include "shell/play/center_scene.h"

#include "engine/director.h"
#include "shell/title/cover_scene.h"

#include <iterator>

namespace kelvaro {

void CenterScene::menuLayerMenuButtonSelectCallback(MenuLayer* /*layer*/, MenuLayer::TAG /*tag*/) {
    if (getCenter().getIsBuildMode()) {
        leaveBuildMode();
        // The pending mark is not cleared here; the progression's flag is what keeps the hint from
        // showing twice.
        if (unreachableHintPending_ && !getProgression().isUnreachableMsgShown) {
            getProgression().isUnreachableMsgShown = true;
            showNotice(Msg::UnreachableHint);
        }
    } else if (menuLayer->isShowMenuBar()) {
        pausedByMenu_ = true;
        pauseScene();
    } else {
        resumeScene();
    }
}

// Outside build mode the button saves, but only while isUpdate_ is false.
void CenterScene::menuLayerRightButtonSelectCallback(MenuLayer* /*layer*/, MenuLayer::TAG /*tag*/) {
    if (getCenter().getIsBuildMode()) {
        turnStair();
    } else if (!isUpdate_) {
        saveGame();
    }
}

void CenterScene::menuLayerItemSelectCallback(MenuLayer* /*layer*/, MenuLayer::TAG tag) {
    Progression& registry = getProgression();
    switch (tag) {
    case MenuLayer::Build:
        return explainFirstUse(registry.isBuildMsgShown, {Msg::BuildHintFirst, Msg::BuildHintLast},
                               FollowUp::OpenBuild);
    case MenuLayer::Develop:
        // The badge goes as soon as the item is picked, whether the hint cards or the screen come
        // next.
        registry.hasNewDevelop = false;
        return explainFirstUse(
            registry.isDevelopMsgShown,
            {Msg::DevelopHintFirst, Msg::DevelopHintSecond, Msg::DevelopHintLast},
            FollowUp::OpenDevelop);
    case MenuLayer::Invest:
        return explainFirstUse(registry.isInvestMsgShown,
                               {Msg::InvestHintFirst, Msg::InvestHintLast}, FollowUp::OpenInvest);
    case MenuLayer::HireStaff:
        return runFollowUp(FollowUp::OfferHiring);
    case MenuLayer::ChangeJobs:
        clearManageBadge(registry.hasNewChangeJob);
        return explainFirstUse(registry.isChangeJobMsgShown,
                               {Msg::ChangeJobsHintFirst, Msg::ChangeJobsHintLast},
                               FollowUp::OpenChangeJobs);
    case MenuLayer::UpgradeCenter:
        return openUpgradeUnlessAtTop();
    case MenuLayer::ComboBook:
        return openComboBook();
    case MenuLayer::ClientList:
        return openClientList();
    case MenuLayer::MachineList:
        return openMachineList();
    case MenuLayer::CenterSummary:
        return openCenterSummary();
    case MenuLayer::YearlyChart:
        return openChart();
    case MenuLayer::RecipeBook:
        return openRecipeBook();
    case MenuLayer::Save:
        return saveGame();
    case MenuLayer::Settings:
        return openSettings();
    case MenuLayer::Help:
        return openHelp();
    case MenuLayer::HighScores:
        return openHighScores();
    case MenuLayer::BackToTitle:
        return askToReturnToTitle();
    default:
        return;
    }
}

// Expects the cards in reading order and at least one of them: with an empty list the first call
// would set the flag and drop the follow-up.
void CenterScene::explainFirstUse(std::uint8_t& isExplained, std::initializer_list<Msg> cards,
                                  FollowUp followUp) {
    if (std::exchange(isExplained, 1)) {
        runFollowUp(followUp);
        return;
    }
    // The cards are raised last to first, and the exchange gives the follow-up to the first one
    // raised. For Build, BuildHintLast is raised first and carries OpenBuild, then BuildHintFirst
    // is raised with None, so the screen is opened only once.
    for (auto card = std::rbegin(cards); card != std::rend(cards); ++card) {
        showNotice(*card, Pausing::Yes, std::exchange(followUp, FollowUp::None));
    }
}

// The badge is cleared before the check, so that the combined Manage badge is worked out from the
// new state.
void CenterScene::clearManageBadge(std::uint8_t& badge) {
    badge = false;
    getProgression().hasNewManage = getProgression().checkHasNewManage();
}

void CenterScene::openUpgradeUnlessAtTop() {
    // At the top level the badge is left as it is, because nothing is opened.
    if (getCenter().getStarLevel() == GameCenter::kTopStarLevel) {
        showMessageDialog(Msg::Info, Msg::StarsAtMaximum);
        return;
    }
    clearManageBadge(getProgression().hasNewUpgrade);
    openUpgrade();
}

// Nothing is left yet: the change of scene hangs on the notice's follow-up, and the back button is
// added to the notice that showNotice returns.
void CenterScene::askToReturnToTitle() {
    showNotice(Msg::ConfirmBackToTitle, Pausing::Yes, FollowUp::BackToTitle)->showBackButton(true);
}

void CenterScene::returnToTitle() {
    director().runScene(CreateScene<CoverScene>());
}

} // namespace kelvaro
