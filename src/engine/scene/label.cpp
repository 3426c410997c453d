/*
 * Keeps the laid-out text in step with the string and style. Construction and real changes go
 * through `layOut`, so `draw` just paints the stored result.
 */
#include "engine/scene/label.h"

#include "engine/director.h"

namespace kelvaro {

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    setAnchor(anchor::kCenter);
    layOut();
}

void Label::setString(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void Label::setFontSize(float size) {
    if (size != style_.size) {
        style_.size = size;
        layOut();
    }
}

void Label::layOut() {
    layout_ = layOutText(director().getFonts(), text_, style_);
    // The anchor is a fraction of this size, so a longer text stays centred on its position.
    setContentSize(layout_.size);
}

void Label::draw(Painter& painter, const Transform& toScene) const {
    painter.drawText(toScene, layout_, getTint());
}

} // namespace kelvaro
