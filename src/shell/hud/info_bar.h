#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

#include <string_view>

namespace kelvaro {

/// A named gauge on a strip, with room for a short text: fever, development or investment.
class InfoBar : public Node {
public:
    static constexpr float kHeight = 22;

    /// `fill` is a picture one point wide, which is stretched along the gauge.
    InfoBar(const Ref<Sprite>& fill, Point nameAt);

    void setName(std::string_view text) { name_->setString(text); }
    void setInfo(std::string_view text) { info_->setString(text); }
    void setPercent(int percent);

private:
    Label* info_ = nullptr;
    Label* name_ = nullptr;
    Sprite* fill_ = nullptr;
};

} // namespace kelvaro
