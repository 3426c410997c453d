#pragma once

// Lets a screen's layout read like a table:
//
//     addSprite(row, {.image = "short_box.png", .at = {80, -7}});
//     addLabel(row, {.text = Msg::Price, .size = 14, .at = {80, -7}, .maxWidth = 62});

#include "data/language.h"
#include "data/utils.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/menu.h"
#include "shell/kit/look.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

/// A text, or the message that gives it in the current language.
class Text {
public:
    Text() = default;
    Text(Msg id) : text_(Language::load(id)) {}
    Text(std::string text) : text_(std::move(text)) {}
    Text(const char* text) : text_(text) {}

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

struct LabelPlan {
    Text text;
    float size = 16;
    Color color = kBlack;
    Point at;
    Point anchor = anchor::kCenter;
    /// These five are those of `TextStyle`.
    float maxWidth = 0;
    float minSize = 0;
    Size box;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    int tag = kNoTag;
    int z = 0;
};

struct SpritePlan {
    /// Empty for a sprite that gets its picture later.
    std::string_view image;
    /// Nothing for the whole image.
    std::optional<Rect> rect;
    Point at;
    Point anchor = anchor::kCenter;
    int tag = kNoTag;
    int z = 0;
};

/// A figure in blue, on a box that it shrinks to fit.
struct BoxedValuePlan {
    std::string_view box;
    Text text;
    float size = 16;
    Point at;
};

struct ButtonPlan {
    std::string_view image;
    /// Empty for the same picture, tinted grey.
    std::string_view pressedImage;
    /// Goes on both pictures; its `at` counts from their bottom-left corner.
    std::optional<LabelPlan> caption;
    /// Nothing for the caption's own colour.
    std::optional<Color> pressedCaptionColor;
    Point at;
    Point anchor = anchor::kCenter;
    int tag = kNoTag;
    MenuItem::Callback action;
};

Label* addLabel(Node& parent, const LabelPlan& plan);
Sprite* addSprite(Node& parent, const SpritePlan& plan);
MenuItem* addButton(Menu& menu, const ButtonPlan& plan);
Label* addBoxedValue(Node& parent, const BoxedValuePlan& plan);
/// Returns the picture, which lies on the picture frame.
Sprite* addFramedPicture(Node& parent, const SpritePlan& plan);

/// From a dialog's artwork, y downward, to its content layer.
constexpr Point artwork(float x, float y) {
    return Utils::getPosInDialog(x, y);
}

/// From a design point measured from the window's top-left corner, y downward, to the scene.
Point ReversePointMake(float x, float y);

} // namespace kelvaro
