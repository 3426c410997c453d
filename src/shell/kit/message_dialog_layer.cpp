/*
 * Fills the standard dialog with one text and leaves only confirm showing; back is hidden, not
 * removed, so it can be shown later.
 */
#include "shell/kit/message_dialog_layer.h"

namespace kelvaro {

void MessageDialogLayer::init(const Text& title, const Text& content) {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    addTitle(title);
    addLabel({.text = content, .box = {200, 0}});
    addMascot();
}

} // namespace kelvaro
