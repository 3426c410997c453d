#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openInvest() {}
void CenterScene::selectedInvestmentCallback(DialogLayer*, Investment*) {}
void CenterScene::resumeInvestment() {}
void CenterScene::menuLayerInvestingCompletedCallback(MenuLayer*) {}
void CenterScene::investOpenedClient(const Investment*) {}

} // namespace kelvaro
