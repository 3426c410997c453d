// Build mode runs from a pick in the catalogue until the player leaves it, with the model paused.
// A first tap on a cell moves the preview there; a second one builds, or uses the tool.

#include "shell/play/center_scene.h"

#include "dialogs/construction/build_dialog_layer.h"
#include "dialogs/construction/build_preview.h"
#include "dialogs/construction/remove_conflict_dialog_layer.h"
#include "model/objects/action_object.h"

#include <utility>

namespace kelvaro {
namespace {

constexpr int kPreviewZ = 200;

// Gives null for an object of another kind and for a null pointer, so callers use the result as
// the test for a stair.
Stair* asStair(CenterObject* object) {
    return dynamic_cast<Stair*>(object);
}

} // namespace

void CenterScene::openBuild() {
    showDialog(CreateLayer<BuildDialogLayer>(gameWorld));
}

// Takes the pick from the catalogue. When the money falls short, the catalogue is only hidden, not
// closed, and the notice is shown. A free object skips the check, so one with a price of 0 can be
// picked even with -200 in hand, while a price of 800 with 500 in hand is refused.
void CenterScene::buildDialogLayerBuildArcadeCallback(DialogLayer* catalog, CenterObject* object) {
    GameCenter& center = getCenter();
    if (object->price > 0 && center.getMoney() < object->price) {
        catalog->setVisible(false);
        showNotice(Msg::NotEnoughMoney);
        return;
    }
    // Must be set before setDisplayGameForBuild, which draws this object as long as no machine is
    // being carried.
    placingObject_ = object;
    center.openBuildMode(this, asStair(object) != nullptr);
    setDisplayGameForBuild(*center.getGrid(center.selectedGrid.row, center.selectedGrid.col));
    closeDialog(*catalog);
}

void CenterScene::showBuildControls() {
    menuLayer->showMenuButton();
    menuLayer->setMenuTextToBack();
    if (asStair(placingObject_)) {
        menuLayer->setRightText(Language::load(Msg::TurnStair));
        menuLayer->rightButton->setVisible(true);
    }
    scrollLayer->setCanTouch(true);
}

// A carried machine takes precedence over the picked object, so the move tool previews the machine
// and not itself. One of the two must be set, since the result is dereferenced. The old preview
// goes first, which keeps it to one at a time.
void CenterScene::setDisplayGameForBuild(const CenterGrid& cell) {
    removeDisplayGameForBuild();
    const CenterObject& held = movingGame_ ? *movingGame_ : *placingObject_;
    buildPreview_ = getCenter().addChild(BuildPreview::create(held), kPreviewZ);
    buildPreview_->setPosition(getCenter().getGridPosition(cell.row, cell.col));
}

void CenterScene::removeDisplayGameForBuild() {
    // The field is cleared as the preview is detached, so a second call finds null and does
    // nothing.
    if (buildPreview_) {
        std::exchange(buildPreview_, nullptr)->removeFromParent();
    }
}

// Turns the held stair itself, so the next one built stands as shown. The preview has its own
// picture and copies the flip from the stair's, which is why that line comes after setDirection.
// Does nothing for other objects.
void CenterScene::turnStair() {
    if (Stair* stair = asStair(placingObject_)) {
        const bool climbsLeft = stair->getDirection() == Stair::Direction::Left;
        stair->setDirection(climbsLeft ? Stair::Direction::Right : Stair::Direction::Left);
        buildPreview_->getPicture()->setFlippedX(stair->picture->isFlippedX());
    }
}

// A machine that is still being carried is simply let go: it was never taken off its cell, and
// only putMachineDown charges for a move.
void CenterScene::leaveBuildMode() {
    getCenter().closeBuildMode();
    removeDisplayGameForBuild();
    movingGame_ = nullptr;
    placingObject_ = nullptr;
    resumeScene();
}

// Outside build mode a tap only inspects a machine, and not while the menu bar is showing. In
// build mode the held object decides: anything that is not a tool is built, the Remove tool
// removes, and any other tool moves a machine in two taps, with movingGame_ telling the second
// from the first.
void CenterScene::menuGridSelected2Callback(CenterGrid* cell) {
    if (!getCenter().getIsBuildMode()) {
        if (cell->hasGame() && !menuLayer->isShowMenuBar()) {
            inspectMachine(*cell->game);
        }
        return;
    }
    const auto* tool = dynamic_cast<ActionObject*>(placingObject_.get());
    if (!tool) {
        buildOn(*cell);
    } else if (tool->buildAction == ActionObject::BuildAction::Remove) {
        removeFrom(*cell);
    } else if (movingGame_) {
        putMachineDown(*cell);
    } else {
        pickMachineUp(*cell);
    }
}

// Refusals come before any charge: first money and stair limit, then whatever addCenterObject
// rejects for the cell. Each of them leaves build mode on, so the player can try elsewhere.
void CenterScene::buildOn(const CenterGrid& cell) {
    if (const std::optional<Text> objection = findObjectionToBuilding(cell.row)) {
        showNotice(*objection, Pausing::No);
        return;
    }
    if (!getCenter().addCenterObject(placingObject_, cell.row, cell.col)) {
        menuLayer->addTextMessage(Language::load(Msg::CannotBuildHere));
        return;
    }
    chargeForBuildAction();
    recordBuilt(*placingObject_);
    // A bridge ends build mode at once. For the rest, the object just added now stands in the
    // centre, so the next tap needs a copy of its own to place.
    if (placingObject_->getKind() == CenterObject::Kind::Bridge) {
        bridgeMessagePending_ = true;
        leaveBuildMode();
    } else {
        placingObject_ = GameCenter::copyCenterObject(placingObject_);
    }
}

// Asked again for every piece, because those built since the pick have used up money and stair
// places. Returns nothing when there is no objection.
std::optional<Text> CenterScene::findObjectionToBuilding(int row) const {
    const GameCenter& center = getCenter();
    if (center.getMoney() < placingObject_->price) {
        return Msg::NotEnoughMoney;
    }
    const Stair* stair = asStair(placingObject_);
    // Stairs are counted by type and by floor. With a limit of 2, a floor that has 1 takes another
    // and a floor that has 2 refuses it.
    if (stair && center.getLevelStairCount(stair->stairType, row) >=
                     center.getLevelStairLimit(stair->stairType)) {
        return Language::load(Msg::StairLimitPrefix) +
               Language::load(stair->isEscalator() ? Msg::EscalatorLimitSuffix : Msg::Floor);
    }
    return std::nullopt;
}

void CenterScene::recordBuilt(const CenterObject& object) {
    GameCenter& center = getCenter();
    Progression& registry = getProgression();
    const bool isMachine = object.getKind() == CenterObject::Kind::Game;
    if (isMachine) {
        registry.buyNewItem(ItemType::Game, object.id, true);
        center.addFever(1);
        getPeople().openSpecialChara(object.id);
    }
    if (object.getKind() == CenterObject::Kind::Bridge) {
        // Before the badge is reckoned: a bridge that stands is nothing new.
        registry.isBridgeBuilt = true;
    }
    registry.hasNewBuild = registry.checkHasNewBuild();
    // Once one unreachable object has set the hint, later reachable ones do not clear it.
    unreachableHintPending_ |= !center.checkCenterObjectCanReach(&object);

    // Building can only bring these goals closer, so they are switched on here and never off.
    // Without a record for the next star they stay as they are.
    if (const UpgradeDBValue* goals = findNextUpgrade()) {
        registry.isGameCountGoalMet |= center.getGameCount() >= goals->gameCount;
        registry.isRequiredGameGoalMet |= isMachine && object.id == goals->requiredGameId;
    }
}

// Only a removal that took place is charged for. The required game goal is worked out afresh
// rather than kept, since the machine just removed may have been the last of its type.
void CenterScene::removeFrom(const CenterGrid& cell) {
    GameCenter& center = getCenter();
    switch (center.removeCenterObject(cell.row, cell.col, false)) {
    case GameCenter::RemoveResult::Removed:
        center.addFever(-1);
        chargeForBuildAction();
        if (const UpgradeDBValue* goals = findNextUpgrade()) {
            getProgression().isRequiredGameGoalMet = center.checkGameExist(goals->requiredGameId);
        }
        return;
    case GameCenter::RemoveResult::Conflict:
        // Stacked like any dialog, so that build mode cannot end while the question stands.
        return showDialog(CreateLayer<RemoveConflictDialogLayer>(cell.game, cell.stair));
    case GameCenter::RemoveResult::Nothing:
        return menuLayer->addTextMessage(Language::load(Msg::NothingToRemove));
    case GameCenter::RemoveResult::OnlyFloor:
        return menuLayer->addTextMessage(Language::load(Msg::CannotRemoveFloor));
    case GameCenter::RemoveResult::OnlyDoor:
        return menuLayer->addTextMessage(Language::load(Msg::CannotRemoveDoor));
    }
}

// The answer to the Conflict question. This second call names the piece to remove, and the cell is
// read from the piece itself, as the dialog passes none.
void CenterScene::removeObjectCallback(DialogLayer* chooser, CenterObject* object,
                                       GameCenter::RemoveChoice which) {
    getCenter().removeCenterObject(object->row, object->col, false, which);
    chargeForBuildAction();
    closeDialog(*chooser);
}

// Only notes which machine is carried. It keeps its cell until moveCenterObject succeeds, so a
// move that is given up has nothing to undo.
void CenterScene::pickMachineUp(const CenterGrid& cell) {
    if (!cell.hasGame()) {
        menuLayer->addTextMessage(Language::load(Msg::NothingToMove));
        return;
    }
    movingGame_ = cell.game;
    setDisplayGameForBuild(cell);
}

void CenterScene::putMachineDown(const CenterGrid& cell) {
    GameCenter& center = getCenter();
    // The machine is let go whether or not the move succeeds, so after a refusal the player has to
    // pick it up again. A refused move costs nothing.
    const Ref<Game> machine = std::exchange(movingGame_, nullptr);
    // Or one more tap here would pick the machine up again.
    center.selectedGrid = {};
    if (center.moveCenterObject(machine, cell.row, cell.col) == GameCenter::MoveResult::Moved) {
        chargeForBuildAction();
    } else {
        menuLayer->addTextMessage(Language::load(Msg::CannotMoveHere));
    }
}

// A tool's price is that of one use. It was checked at the pick only, so tools can run up a debt.
void CenterScene::chargeForBuildAction() {
    getCenter().spend(placingObject_->price);
}

} // namespace kelvaro
