/*
 * Opens the dialogs about machines and combos. A machine that can level up gets the level-up
 * dialog and any other the plain information, and both pause the scene. The machine list and the
 * combo book do not pause it here.
 */
#include "shell/play/center_scene.h"

#include "dialogs/construction/arcade_info_dialog_layer.h"
#include "dialogs/construction/arcade_level_up_dialog_layer.h"
#include "dialogs/construction/center_game_list_dialog_layer.h"
#include "dialogs/construction/combo_dialog_layer.h"

#include <utility>

namespace kelvaro {

void CenterScene::inspectMachine(Game& machine) {
    if (machine.getCanLevelUp()) {
        openArcadeLevelUpInfo(&machine);
        return;
    }
    showDialog(CreateLayer<ArcadeInfoDialogLayer>(machine));
    pauseScene();
}

void CenterScene::openArcadeLevelUpInfo(Game* machine) {
    showDialog(CreateLayer<ArcadeLevelUpDialogLayer>(machine));
    pauseScene();
}

void CenterScene::selectedGameLevelUpCallback(DialogLayer* dialog, Game* /*game*/) {
    if (closeDialog(*dialog)) {
        resumeScene();
    }
    // Runs whether or not the scene was resumed, as the level-up itself is what may win fans.
    getPeople().becomeFans(&getCenter(), this);
}

void CenterScene::openMachineList() {
    showDialog(CreateLayer<CenterGameListDialogLayer>(getCenter().games));
}

void CenterScene::openComboBook() {
    std::vector<Ref<GameCombo>> combos = getProgression().getOpenedCombos();
    // Drops a combo only if it is neither listed nor opened.
    std::erase_if(combos, [this](const GameCombo* combo) {
        return !combo->listed && !Utils::checkOpenedItem(openedItems_, ItemType::Combo, combo->id);
    });
    showDialog(CreateLayer<ComboDialogLayer>(gameWorld, std::move(combos)));
}

} // namespace kelvaro
