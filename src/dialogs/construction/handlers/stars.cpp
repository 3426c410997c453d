/*
 * Raises the centre by a star once all four goals are met, and works out those goals for the star
 * after it. The goals are flags in Progression that are read here when the player claims the star.
 */
#include "shell/play/center_scene.h"

#include "dialogs/construction/center_info_dialog_layer.h"
#include "dialogs/construction/upgrade_center_dialog_layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kelvaro {

void CenterScene::openUpgrade() {
    showDialog(CreateLayer<UpgradeCenterDialogLayer>(gameWorld));
}

void CenterScene::upgradeButtonSelectedCallback(DialogLayer* page) {
    closeDialog(*page);
    Progression& registry = getProgression();
    if (!registry.isSalesGoalMet || !registry.isGameCountGoalMet || !registry.isFansGoalMet ||
        !registry.isRequiredGameGoalMet) {
        showMessageDialog(Msg::Info, Msg::StarGoalsNotMet);
        return;
    }
    // Stops at the top: if that were 5, a centre with 4 stars would get 5 and one with 5 would
    // stay there.
    const int stars = std::min(getCenter().getStarLevel() + 1, GameCenter::kTopStarLevel);
    getCenter().setStarLevel(stars);
    // Tests and sets the flag in one step, so the notice comes with the first star gained and not
    // again.
    if (!std::exchange(registry.isInvestMenuOpened, 1)) {
        registry.hasNewInvest = true;
        showNotice(Msg::InvestUnlocked);
    }
    showMessageDialog(Msg::Info, fmt::format("{}{}{}", Language::load(Msg::StarGainedPrefix), stars,
                                             Language::load(Msg::StarGainedSuffix)));
    // Comes after the new level is set, because the goals to measure against depend on it.
    checkGoalsAfresh();
}

void CenterScene::checkGoalsAfresh() {
    countFans();
    const UpgradeDBValue* goals = findNextUpgrade();
    const GameCenter& center = getCenter();
    Progression& registry = getProgression();
    // Plain assignment, so a goal can also be lost here. Without a record for a next star all four
    // become false.
    registry.isFansGoalMet = goals && getPeople().getFansCount() >= goals->fans;
    registry.isSalesGoalMet = goals && center.getMonthlySales() >= goals->monthlySales;
    registry.isGameCountGoalMet = goals && center.getGameCount() >= goals->gameCount;
    registry.isRequiredGameGoalMet = goals && center.checkGameExist(goals->requiredGameId);
}

void CenterScene::openCenterSummary() {
    showDialog(CreateLayer<CenterInfoDialogLayer>(gameWorld));
}

} // namespace kelvaro
