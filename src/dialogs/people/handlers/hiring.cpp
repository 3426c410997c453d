#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openHireStaff() {}
void CenterScene::staffEmployedCallback(Staff*, LevelInfo*, LevelStaffDialogLayer*) {}
void CenterScene::staffDismissedCallback(Staff*) {}

} // namespace kelvaro
