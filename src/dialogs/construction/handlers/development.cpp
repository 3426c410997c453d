#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openDevelop() {}
void CenterScene::developGameCallback(const GameFormula::Team&, Game*) {}
void CenterScene::resumeDevelopment() {}
void CenterScene::menuLayerDevelopingCompletedCallback(MenuLayer*) {}
void CenterScene::openRecipeBook() {}

} // namespace kelvaro
