#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::selectedGameLevelUpCallback(DialogLayer*, Game*) {}
void CenterScene::openMachineList() {}
void CenterScene::openComboBook() {}

} // namespace kelvaro
