/*
 * Lays out a catalogue row once, in one of two layouts, and then refills the same labels for
 * whatever entry it is given. The icon is replaced rather than updated: it hangs under a node of
 * its own, placed over the box. A tap reports the entry's object to the delegate, if there is one.
 */
#include "shell/kit/custom_cell2.h"

namespace kelvaro {
namespace {

constexpr Point kIconPlace{-90, 0};
constexpr Color kDescriptionBlue{0, 0, 255};

} // namespace

CustomCell2::CustomCell2(CustomCell2Delegate* delegate, Layout layout) : delegate_(delegate) {
    const bool isWide = layout == Layout::Wide;
    const Point valueBox = isWide ? Point{40, -7} : Point{80, -7};
    // Stretches the box and value B's width limit together: 62 in the normal layout, 124 in the
    // wide one.
    const float stretch = isWide ? 2 : 1;

    addRowButton({.image = "blug_bg.png"});
    Node& content = getContent();
    addSprite(content, {.image = "box.png", .at = kIconPlace});
    // Added before the badges, so that an icon put in later still lies beneath them.
    iconPlace_ = content.addChild(Node::create());
    iconPlace_->setPosition(kIconPlace);
    addSprite(content, {.image = "short_box.png", .at = valueBox})->setScaleX(stretch);
    title_ = addLabel(content, {.at = {-65, 10}, .anchor = anchor::kLeft, .maxWidth = 112});
    description_ = addLabel(content, {.size = 12,
                                      .color = kDescriptionBlue,
                                      .at = {-65, 1},
                                      .anchor = anchor::kTopLeft,
                                      .box = {110, 36},
                                      .align = TextAlign::Left});
    valueA_ = addLabel(content, {.size = 14,
                                 .at = {isWide ? 105.0f : 80.0f, 10},
                                 .anchor = isWide ? anchor::kRight : anchor::kCenter,
                                 .maxWidth = 58});
    valueB_ = addLabel(content, {.size = 14, .at = valueBox, .maxWidth = 62 * stretch});
    newBadge_ = addSprite(content, {.image = "new.png", .at = kIconPlace + Point{0, 24}});
    star_ = addSprite(content, {.image = "fans_mark.png", .at = kIconPlace + Point{10, 10}});
    star_->setScale(0.5f);
}

void CustomCell2::setCellContent(const Content& content) {
    // Without this, a second call would leave the old icon under the new one.
    iconPlace_->removeAllChildren();
    iconPlace_->addChild(content.icon);
    title_->setString(content.title);
    description_->setString(content.description);
    valueA_->setString(content.valueA);
    valueB_->setString(content.valueB);
    setUserObject(content.object);
    // The badges belong to the entry, so a caller sets them after this call; set before it, they
    // are lost.
    setIsNew(false);
    setIsShowStar(false);
}

void CustomCell2::confirmButtonCallback() {
    if (delegate_) {
        delegate_->confirmButtonCell2Callback(this, getUserObject());
    }
}

} // namespace kelvaro
