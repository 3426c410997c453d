/*
 * Assembles a gauge from a background strip, a frame and a fill, plus one label for the short text
 * and one for the name.
 */
#include "shell/hud/info_bar.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr Rect kGaugeFrame{625, 281, 117, 11};
constexpr Point kGaugeAt{141, 11};
constexpr Point kInfoAt{35, 3.5f};
// The text ends two points before the gauge: 141 - 35 - 2 = 104.
constexpr float kInfoWidth = kGaugeAt.x - kInfoAt.x - 2;

} // namespace

InfoBar::InfoBar(const Ref<Sprite>& fill, Point nameAt) : fill_(fill) {
    addChild(Sprite::create("progress_bar_bg.png"))->setAnchor(anchor::kBottomLeft);

    info_ = addChild(Label::create("", {.size = 11, .maxWidth = kInfoWidth}));
    info_->setAnchor(anchor::kBottomLeft);
    info_->setPosition(kInfoAt);

    // The frame goes in before the fill, and both hang from the same left point, so the fill grows
    // rightward inside the frame.
    for (const Ref<Sprite>& piece : {Sprite::create("menu.png", kGaugeFrame), fill}) {
        piece->setAnchor(anchor::kLeft);
        piece->setPosition(kGaugeAt);
        addChild(piece);
    }
    setPercent(0);

    name_ = addChild(Label::create("", {.size = 11}));
    name_->setPosition(nameAt);
}

void InfoBar::setPercent(int percent) {
    // The fill is one point wide, so its scale is its width in points: 50 percent gives 58.5, and
    // anything above 100 stays at 117.
    fill_->setScaleX(static_cast<float>(std::min(percent, 100)) * kGaugeFrame.width / 100);
}

} // namespace kelvaro
