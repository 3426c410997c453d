/*
 * Offers a machine and a stair side by side and tells the delegate which was chosen. The delegate
 * removes the piece and closes the dialog. Both pieces must exist, since the picture of each is
 * read.
 */
#include "dialogs/construction/remove_conflict_dialog_layer.h"

#include "dialogs/construction/delegates.h"

namespace kelvaro {

void RemoveConflictDialogLayer::init(Game* machine, Stair* stair) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    addTitle(Msg::RemoveConflictTitle);
    addChoice(machine, GameCenter::RemoveChoice::Machine, MACHINE, {-65, 20});
    addChoice(stair, GameCenter::RemoveChoice::Stair, STAIR, {65, 20});
    addLabel({.text = Msg::RemoveConflictNote, .at = {0, -50}, .maxWidth = 240});
}

void RemoveConflictDialogLayer::addChoice(const Ref<CenterObject>& object,
                                          GameCenter::RemoveChoice which, TAG tag, Point at) {
    // Captures the Ref by value, so the button keeps its piece alive until it is tapped.
    const auto choose = [this, object, which](MenuItem&) {
        if (auto* delegate = getDelegateAs<RemoveConflictDialogLayerDelegate>()) {
            delegate->removeObjectCallback(this, object, which);
        }
    };
    addButton(addMenu(), {.image = "box_11363.png", .at = at, .tag = tag, .action = choose});
    addSprite({.image = object->imageName, .rect = kIconRect, .at = at});
}

} // namespace kelvaro
