/*
 * Declares a strip whose layOut chooses the arrangement for an orientation, while the setters
 * change only what is shown and work in either one.
 */
#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "model/world/game_time.h"

#include <optional>
#include <string_view>

namespace kelvaro {

/// The strip along the top of the play screen: money, clock, season and date.
class TopBar : public Node {
public:
    TopBar();

    void layOut(bool isLandscape);
    void setMoney(std::string_view text) { moneyLabel_->setString(text); }
    void setDate(std::string_view text) { timeLabel_->setString(text); }
    void setDay(int day);
    void setSeason(GameTime::Season season);

private:
    Sprite* blankBand_ = nullptr;
    Sprite* portraitBar_ = nullptr;
    Sprite* landscapeBar_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
    Sprite* clock_ = nullptr;
    // Lies at the same point as the clock and is turned by setDay.
    Sprite* clockHand_ = nullptr;
    Sprite* seasonIcon_ = nullptr;
    // Empty until the first setSeason, so that the first season counts as a change and gets its
    // picture.
    std::optional<GameTime::Season> lastSeason_;
};

} // namespace kelvaro
