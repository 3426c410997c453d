#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openUpgrade() {}
void CenterScene::upgradeButtonSelectedCallback(DialogLayer*) {}
void CenterScene::openCenterSummary() {}

} // namespace kelvaro
