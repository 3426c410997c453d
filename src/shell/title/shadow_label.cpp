/*
 * Draws a text twice, the label itself as the shadow and a child lifted two units as the front,
 * and changes both together.
 */
#include "shell/title/shadow_label.h"

namespace kelvaro {
namespace {

constexpr Color kShadow{68, 116, 152};
constexpr Point kLift{0, 2};

} // namespace

ShadowLabel::ShadowLabel(std::string_view text, const TextStyle& style) : Label(text, style) {
    setColor(kShadow);
    front_ = addChild(Label::create(text, style));
    front_->setAnchor(anchor::kBottomLeft);
    front_->setPosition(kLift);
}

void ShadowLabel::setString(std::string_view text) {
    Label::setString(text);
    front_->setString(text);
}

} // namespace kelvaro
