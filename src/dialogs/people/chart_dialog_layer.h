#pragma once

#include "model/center/annual_report.h"
#include "shell/kit/paged_dialog_layer.h"

#include <array>
#include <vector>

namespace kelvaro {

/// The yearly chart: a report's monthly profits as bars, and the figure of the month last touched.
class ChartDialogLayer : public PagedDialogLayer {
public:
    static constexpr std::size_t kMonthCount = 12;

    ChartDialogLayer() : PagedDialogLayer(1, Pager::Ends::Stop) {}

    /// Last year's report and this year's; it opens on this year's.
    void init(std::vector<Ref<AnnualReport>> reports);

    const std::array<Sprite*, kMonthCount>& getBars() const { return bars_; }

private:
    void addBars();
    void showPage() override;
    const AnnualReport& getReport() const { return *reports_[pager_.getPage()]; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { updateCursorPosition(touch.location); }
    void touchEnded(const Touch& touch) override { updateCursorPosition(touch.location); }
    void updateCursorPosition(Point location);
    void selectMonth(std::size_t month);

    std::vector<Ref<AnnualReport>> reports_;
    std::array<Sprite*, kMonthCount> bars_{};
    Label* headerTitle_ = nullptr;
    Label* monthProfit_ = nullptr;
    Label* yearProfit_ = nullptr;
    Node* cursor_ = nullptr;
};

} // namespace kelvaro
