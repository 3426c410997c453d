/*
 * Builds a menu button from two pictures, one for the normal and one for the pressed state, and
 * hangs a caption label on each. Whichever picture is showing brings its own caption, so
 * setCaption has to write both labels.
 */
#include "shell/hud/hud_button.h"

#include "engine/scene/sprite.h"

namespace kelvaro {
namespace {

Label* addCaption(Node& image, const HudButton::Look& look, Color color) {
    Label* label = image.addChild(Label::create("", {.size = 18, .maxWidth = look.captionWidth}));
    label->setPosition(look.captionAt);
    label->setColor(color);
    return label;
}

} // namespace

HudButton::HudButton(const Look& look, Callback action) {
    setNormalImage(Sprite::create(look.image));
    setSelectedImage(Sprite::create(look.pressedImage));
    setAction(std::move(action));
    caption_ = addCaption(*getNormalImage(), look, kHudText);
    pressedCaption_ = addCaption(*getSelectedImage(), look, look.pressedColor);
}

void HudButton::setCaption(std::string_view text) {
    caption_->setString(text);
    pressedCaption_->setString(text);
}

} // namespace kelvaro
