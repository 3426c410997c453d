/*
 * Creates the pictures for both orientations at once, together with the labels, clock and season
 * icon they share. layOut shows the pictures that fit and places the shared parts, which have no
 * position before its first call.
 */
#include "shell/hud/top_bar.h"

#include "shell/hud/hud_button.h"
#include "shell/hud/menu_layer.h"
#include "shell/kit/season_image.h"

namespace kelvaro {
namespace {

constexpr Point kClockFromDate{-100, 1.5f};
constexpr Point kSeasonFromDate{-69, 1.5f};
constexpr float kDegreesPerDay = 45;

Sprite* hangFrom(Point top, Sprite* sprite) {
    sprite->setAnchor(anchor::kTop);
    sprite->setPosition(top);
    return sprite;
}

} // namespace

TopBar::TopBar() {
    // It reaches down behind the bar, which is a little narrower than the window.
    blankBand_ = hangFrom({160, 480}, addChild(Sprite::create()));
    // The band hangs from 480 down to 401, and the bar from 430 down to 394, so they overlap and
    // leave no gap.
    blankBand_->setTextureRect({0, 0, 320, 79});
    portraitBar_ = hangFrom({160, 430}, addChild(Sprite::create("menu.png", {262, 0, 317, 36})));
    landscapeBar_ = hangFrom({240, 320}, addChild(Sprite::create("interface_h.png")));

    moneyLabel_ = addChild(Label::create("$0", {.size = 15}), 0, MenuLayer::MoneyLabel);
    moneyLabel_->setAnchor(anchor::kRight);
    moneyLabel_->setColor(kHudText);
    timeLabel_ = addChild(Label::create("Y 00 M 00 W 00", {.size = 14}), 0, MenuLayer::DateLabel);

    clock_ = addChild(Sprite::create("clock.png"));
    clockHand_ = addChild(Sprite::create("indicator.png"));
    seasonIcon_ = addChild(Sprite::create());
}

void TopBar::layOut(bool isLandscape) {
    blankBand_->setVisible(!isLandscape);
    portraitBar_->setVisible(!isLandscape);
    landscapeBar_->setVisible(isLandscape);
    moneyLabel_->setPosition(isLandscape ? Point{254, 305} : Point{140, 416});

    // Clock, hand and season icon keep fixed distances from the date, so moving the date moves the
    // group.
    const Point date = isLandscape ? Point{378, 305} : Point{258, 415};
    timeLabel_->setPosition(date);
    clock_->setPosition(date + kClockFromDate);
    clockHand_->setPosition(date + kClockFromDate);
    seasonIcon_->setPosition(date + kSeasonFromDate);
}

void TopBar::setDay(int day) {
    // Day 1 gives 0 degrees, day 3 gives 90 and day 8 gives 315. Day 9 would reach 360 and is set
    // to 0.
    const float degrees = static_cast<float>(day - 1) * kDegreesPerDay;
    clockHand_->setRotation(degrees < 360 ? degrees : 0);
}

void TopBar::setSeason(GameTime::Season season) {
    // The picture is fetched only when the season changes, so calling this every tick costs
    // little.
    if (lastSeason_ != season) {
        lastSeason_ = season;
        seasonIcon_->setImage(getSeasonImage(season));
    }
}

} // namespace kelvaro
