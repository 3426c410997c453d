#include "shell/kit/message_dialog_layer.h"

namespace kelvaro {

void MessageDialogLayer::init(const Text& title, const Text& content) {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    title_ = addTitle(title);
    text_ = addLabel({.text = content, .box = {200, 0}});
    addSprite({.image = "cha_new.png", .at = {-105, -65}});
}

} // namespace kelvaro
