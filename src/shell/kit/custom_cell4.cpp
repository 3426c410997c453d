/*
 * Builds a row with a title on the left and a button on the right, whose text lies on the content
 * node and not on the button's pictures. That lets `setBtnWhiteBg` swap the pictures without
 * touching the text.
 */
#include "shell/kit/custom_cell4.h"

namespace kelvaro {
namespace {

constexpr Point kTitlePlace{-59, 0};
constexpr Point kButtonPlace{63, 0};

} // namespace

CustomCell4::CustomCell4(CustomCell4Delegate* delegate) : delegate_(delegate) {
    // Goes on the row itself, behind the button, so it stays when `setIsShow` hides the content.
    addSprite(*this, {.image = "blue_slot.png"});
    addRowButton({.image = "box4.png", .pressedImage = "box4.png", .at = kButtonPlace});
    addSprite(*getButton()->getSelectedImage(), {.image = "select.png", .at = {63, 15}});
    addSprite(getContent(), {.image = "long_box.png", .at = kTitlePlace});
    title_ = addLabel(getContent(), {.size = 14, .at = kTitlePlace, .maxWidth = 96});
    buttonText_ = addLabel(getContent(), {.at = kButtonPlace, .maxWidth = 116});
}

void CustomCell4::setCellContent(std::string_view title, std::string_view buttonText,
                                 Counted* object) {
    title_->setString(title);
    buttonText_->setString(buttonText);
    setUserObject(object);
}

void CustomCell4::setBtnWhiteBg(bool isWhite) {
    for (Node* picture : {getButton()->getNormalImage(), getButton()->getSelectedImage()}) {
        // The cast holds because `addButton` makes both pictures as sprites. Both change, or the
        // old look would come back during a press.
        static_cast<Sprite*>(picture)->setImage(isWhite ? "box_none.png" : "box4.png");
    }
}

void CustomCell4::confirmButtonCallback() {
    if (delegate_) {
        delegate_->confirmButtonCell4Callback(this, getUserObject());
    }
}

} // namespace kelvaro
