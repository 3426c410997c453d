#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::personSelected(Person*) {}
void CenterScene::showMonthlyDialog(int, int, int) {}
void CenterScene::openClientList() {}
void CenterScene::openChart() {}
void CenterScene::openSettings() {}
void CenterScene::openHelp() {}
void CenterScene::openHighScores() {}

} // namespace kelvaro
