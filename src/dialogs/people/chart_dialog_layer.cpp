/*
 * Draws a year's twelve monthly profits as bars, scaled against the report's largest amount. The
 * labels, bars and cursor are built once in init, and showPage refills them from whichever report
 * the pager is on. A touch that begins, moves or ends is matched against the bars, and selectMonth
 * then moves the cursor and changes the month's figure.
 */
#include "dialogs/people/chart_dialog_layer.h"

#include "shell/kit/cursor_arrow.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

constexpr std::array kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Page index into the reports: 0 is last year's, 1 is this year's.
constexpr int kThisYear = 1;
constexpr float kBarSpacing = 18;
/// A bar's picture is one point high.
constexpr float kFullHeight = 100;

/// A loss rises from the base line too, in another colour.
float getScaleY(int amount, int max) {
    // The division below needs a max other than 0.
    if (max == 0) {
        return 0;
    }
    // An amount of -50 with a max of 200 gives 25 points, and anything beyond the max is capped at
    // 100.
    return kFullHeight *
           std::min(1.0f, std::abs(static_cast<float>(amount)) / static_cast<float>(max));
}

} // namespace

void ChartDialogLayer::init(std::vector<Ref<AnnualReport>> reports) {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    addTitle(Msg::ProfitChart);
    headerTitle_ = addLabel({.at = {-100, 65}, .anchor = anchor::kLeft, .maxWidth = 96});
    monthProfit_ = addLabel({.color = kValueBlue, .at = {60, 65}, .maxWidth = 120});
    addLabel({.text = Msg::YearTotal, .at = {-100, -95}, .anchor = anchor::kLeft, .maxWidth = 96});
    yearProfit_ = addLabel({.color = kValueBlue, .at = {60, -95}, .maxWidth = 120});
    addBars();
    cursor_ = getContent().addChild(createCursorArrow({0, 5}));
    handleTouches(kCursorTouches);

    // Moved in before the list is shown, because getReport reads this vector by page number.
    reports_ = std::move(reports);
    showList(reports_.size(), kThisYear);
}

void ChartDialogLayer::addBars() {
    addSprite({.image = "line.png", .at = {0, -10}})->setColor(kBlack);
    for (std::size_t month = 0; month < kMonthCount; ++month) {
        const float x = -91 + kBarSpacing * static_cast<float>(month);
        // Anchored at the middle of its foot, so that scaling grows the bar upward only.
        bars_[month] = addSprite({.at = {x, -61}, .anchor = {0.5f, 0}});
        addLabel(
            {.text = kMonthNames[month], .size = 9, .at = {x, -70}, .maxWidth = kBarSpacing - 2});
    }
}

void ChartDialogLayer::showPage() {
    const AnnualReport& report = getReport();
    headerTitle_->setString(
        Language::load(pager_.getPage() == kThisYear ? Msg::ThisYear : Msg::LastYear));
    yearProfit_->setString(Utils::getFormatMoneyStr(report.getYearProfit()));
    const int max = report.getMaxAmount();
    for (std::size_t month = 0; month < kMonthCount; ++month) {
        const int profit = report.profits[month];
        bars_[month]->setImage(profit < 0 ? "bar_pixel_2.png" : "bar_pixel_1.png");
        bars_[month]->setScaleY(kelvaro::getScaleY(profit, max));
    }
    // Starts each page at January, so that the figure never belongs to the report shown before.
    selectMonth(0);
}

bool ChartDialogLayer::touchBegan(const Touch& touch) {
    updateCursorPosition(touch.location);
    return true;
}

void ChartDialogLayer::updateCursorPosition(Point location) {
    const Point point = getContent().toOwnPoint(location);
    for (std::size_t month = 0; month < kMonthCount; ++month) {
        const Point foot = bars_[month]->getPosition();
        const float width = bars_[month]->getContentSize().width;
        // Tests the full 100-point column, not the scaled bar, so a month with little or no profit
        // can still be picked. A touch outside the columns keeps the last choice.
        if (Rect{foot.x - width / 2, foot.y, width, kFullHeight}.contains(point)) {
            selectMonth(month);
        }
    }
}

void ChartDialogLayer::selectMonth(std::size_t month) {
    cursor_->setPosition(bars_[month]->getPosition() + Point{5, kFullHeight + 5});
    monthProfit_->setString(Utils::getFormatMoneyStr(getReport().profits[month]));
}

} // namespace kelvaro
