#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openBuild() {}
void CenterScene::buildDialogLayerBuildArcadeCallback(DialogLayer*, CenterObject*) {}
void CenterScene::menuGridSelected2Callback(CenterGrid*) {}
void CenterScene::removeObjectCallback(CenterObject*, GameCenter::RemoveChoice) {}
void CenterScene::showBuildControls() {}
void CenterScene::moveBuildPreview(const CenterGrid&) {}
void CenterScene::turnStair() {}
void CenterScene::leaveBuildMode() {}

} // namespace kelvaro
