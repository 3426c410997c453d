/*
 * Builds a grid cell once, a picture button with an icon, a name and a level over it, and lets the
 * same parts be refilled. A tap runs through the row's button to `confirmButtonCallback`, which
 * hands the delegate the object stored by the latest `setCellContent`.
 */
#include "shell/kit/custom_cell1.h"

namespace kelvaro {

CustomCell1::CustomCell1(CustomCell1Delegate* delegate) : delegate_(delegate) {
    // Has to come first, as it creates the node that `getContent` dereferences.
    addRowButton({.image = "blug_bg3.png"});
    Node& content = getContent();
    icon_ = addSprite(content, {.image = "menu.png", .rect = kPictureFrameRect, .at = {-38, 0}});
    name_ = addLabel(content, {.size = 12, .at = {18, 8}, .maxWidth = 76});
    addSprite(content, {.image = "box_6617.png", .at = {18, -8}});
    level_ = addLabel(content, {.text = "LV", .size = 12, .color = kValueBlue, .at = {18, -8}});
}

void CustomCell1::setCellContent(std::string_view iconFile, std::string_view name,
                                 std::string_view level, Counted* object) {
    icon_->setImage(iconFile, kIconRect);
    name_->setString(name);
    level_->setString(level);
    setUserObject(object);
}

void CustomCell1::setEnabled(bool enabled) {
    getButton()->setEnabled(enabled);
    getButton()->getNormalImage()->setColor(enabled ? kWhite : kPressedGrey);
}

void CustomCell1::confirmButtonCallback() {
    if (delegate_) {
        delegate_->confirmButtonCell1Callback(this, getUserObject());
    }
}

} // namespace kelvaro
