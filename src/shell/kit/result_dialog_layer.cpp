/*
 * Lays out the card's pictures and texts once in `init`, mostly empty, for the setters to fill
 * afterwards. The three picture setters share one helper, and the text setters write straight to
 * their labels.
 */
#include "shell/kit/result_dialog_layer.h"

#include "engine/director.h"

namespace kelvaro {
namespace {

// With no texture the sprite is left untouched, so after a failed first load the icon is still the
// empty frame from `init`.
void setPicture(Sprite& sprite, std::string_view file, const Rect& rect) {
    if (Texture* texture = director().getTextures().getTexture(file)) {
        sprite.setFrame({texture, rect});
    }
}

} // namespace

void ResultDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    // Starts without a picture, but is added before the texts so that it lies behind them once it
    // has one.
    background_ = addSprite({.at = artwork(244, 170)});
    dialogTitle_ = addTitle("");
    contentTitle_ = addLabel({.size = 18, .at = artwork(248, 108), .maxWidth = 240});
    contentSubtitle_ = addLabel({.color = kValueBlue, .at = artwork(248, 128), .maxWidth = 240});
    icon_ = addSprite({.image = "menu.png", .rect = kPictureFrameRect});
    addSprite({.image = "box_23521.png", .at = artwork(244, 221)});
    message_ = addLabel({.at = artwork(247, 221), .maxWidth = 222});
    resultText_ = addSprite({.at = artwork(247, 189)});
}

void ResultDialogLayer::setMessage(const Text& text, float fontSize) {
    // Set on each call, so a message given without a size returns to 16 after one that used
    // another.
    message_->setFontSize(fontSize);
    message_->setString(text.str());
}

void ResultDialogLayer::setIcon(std::string_view file, const Rect& rect) {
    setPicture(*icon_, file, rect);
}

void ResultDialogLayer::setBg(std::string_view file, const Rect& rect) {
    setPicture(*background_, file, rect);
}

void ResultDialogLayer::setResultTextIcon(std::string_view file, const Rect& rect) {
    setPicture(*resultText_, file, rect);
}

} // namespace kelvaro
