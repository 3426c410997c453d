#pragma once

#include "shell/kit/custom_cell2.h"
#include "shell/kit/paged_dialog_layer.h"

#include <array>

namespace kelvaro {

/// A list of three `CustomCell2` rows to a page that stops at its ends, with a back button.
/// A subclass keeps the entries, and calls `showList`.
class CatalogDialogLayer : public PagedDialogLayer, public CustomCell2Delegate {
public:
    static constexpr int kRowsPerPage = 3;

    /// From the top.
    const std::array<CustomCell2*, kRowsPerPage>& getRows() const { return cells_; }

protected:
    CatalogDialogLayer() : PagedDialogLayer(kRowsPerPage, Pager::Ends::Stop) {}

    void init(CustomCell2::Layout layout = CustomCell2::Layout::Normal);
    void showPage() override;
    /// Gives a row the entry with that index in the whole list.
    virtual void fillRow(CustomCell2& row, std::size_t index) = 0;

private:
    std::array<CustomCell2*, kRowsPerPage> cells_{};
};

} // namespace kelvaro
