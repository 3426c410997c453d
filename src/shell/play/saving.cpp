/*
 * Writes the game on request or automatically, tells the player how it went, and stores the
 * staff's abilities separately.
 */
#include "shell/play/center_scene.h"

namespace kelvaro {

void CenterScene::saveGame() {
    showNotice(writeSave(SaveType::Manual) ? Msg::Saved : Msg::SaveFailed);
}

void CenterScene::autoSave() {
    const bool isSaved = writeSave(SaveType::Automatic);
    if (!isSaved && !isAutoSaveFailureTold_) {
        showNotice(Msg::AutoSaveFailed);
    }
    // A success resets this, so a run of failures is told once and a later run is told again.
    isAutoSaveFailureTold_ = !isSaved;
}

bool CenterScene::writeSave(SaveType type) {
    // These values live in the menu and the overlay, so they must be copied into the model before
    // it is written.
    getProgression().developProgress = menuLayer->getDevelopingProcess();
    getProgression().investProgress = menuLayer->getInvestingProcess();
    gameWorld->nightOverlayOpacity = nightOverlay_->getOpacity();
    return gameWorld->save(type);
}

void CenterScene::saveStaffAttributes() {
    std::vector<StaffAbilityData> records;
    for (const Staff* staff : getPeople().getCenterStaffList()) {
        records.push_back(staff->getAbilityData());
    }
    if (!Utils::saveStaffAbilities(records)) {
        showNotice(Msg::CarryOverFailed);
    }
}

} // namespace kelvaro
