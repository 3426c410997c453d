#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::openChangeJobs() {}
void CenterScene::selectedLevelStaffCallback(DialogLayer*, Staff*) {}
void CenterScene::changeJobDialogLayerChangeJobCallback(ChangeJobDialogLayer*, Staff*,
                                                        const PostDBValue*, int) {}
void CenterScene::staffLevelUp(Staff*, const PostDBValue*, bool) {}

} // namespace kelvaro
