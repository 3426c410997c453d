/*
 * Opens the information dialogs. Selecting a person or receiving the monthly figures also pauses
 * the scene, while the client list, chart, settings, help and high scores are shown without a
 * pause from here.
 */
#include "shell/play/center_scene.h"

#include "dialogs/people/chart_dialog_layer.h"
#include "dialogs/people/client_list_dialog_layer.h"
#include "dialogs/people/help_dialog_layer.h"
#include "dialogs/people/highest_score_dialog_layer.h"
#include "dialogs/people/monthly_dialog_layer.h"
#include "dialogs/people/setting_dialog_layer.h"
#include "dialogs/people/staff_info_dialog_layer.h"
#include "dialogs/people/visitor_card_layer.h"

namespace kelvaro {

void CenterScene::personSelected(Person* person) {
    // Selections are ignored while the menu bar is showing or the center is in build mode.
    if (menuLayer->isShowMenuBar() || getCenter().getIsBuildMode()) {
        return;
    }
    // The runtime type picks the card; a person who is neither Staff nor Client opens nothing.
    if (auto* staff = dynamic_cast<Staff*>(person)) {
        const auto card = CreateLayer<StaffInfoDialogLayer>();
        card->showOnly(staff);
        showDialog(card);
        pauseScene();
    } else if (const auto* client = dynamic_cast<const Client*>(person)) {
        showDialog(VisitorCardLayer::createFor(*client));
        pauseScene();
    }
}

void CenterScene::showMonthlyDialog(int sales, int expenses, int profit) {
    showDialog(CreateLayer<MonthlyDialogLayer>(*gameWorld->gameTime, sales, expenses, profit));
    pauseScene();
}

void CenterScene::openClientList() {
    showDialog(CreateLayer<ClientListDialogLayer>(getPeople().getCenterClients()));
}

void CenterScene::openChart() {
    // The order matters: the chart captions page 0 as last year and page 1 as this year.
    showDialog(CreateLayer<ChartDialogLayer>(getCenter().reports));
}

void CenterScene::openSettings() {
    showDialog(CreateLayer<SettingDialogLayer>());
}

void CenterScene::openHelp() {
    showDialog(CreateLayer<HelpDialogLayer>());
}

void CenterScene::openHighScores() {
    showDialog(CreateLayer<HighestScoreDialogLayer>());
}

} // namespace kelvaro
