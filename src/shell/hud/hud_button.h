#pragma once

#include "engine/scene/label.h"
#include "engine/widgets/menu_item.h"

#include <string_view>

namespace kelvaro {

inline constexpr Color kHudText{30, 63, 74};

/// A button of the heads-up display, whose caption can change.
class HudButton : public MenuItem {
public:
    struct Look {
        std::string_view image;
        std::string_view pressedImage;
        Point captionAt;
        float captionWidth = 0;
        Color pressedColor = kWhite;
    };

    HudButton(const Look& look, Callback action);

    void setCaption(std::string_view text);

private:
    Label* caption_ = nullptr;
    Label* pressedCaption_ = nullptr;
};

} // namespace kelvaro
