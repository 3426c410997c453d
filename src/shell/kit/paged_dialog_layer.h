#pragma once

#include "shell/kit/dialog_layer.h"
#include "shell/kit/pager.h"

#include <string>

namespace kelvaro {

/// A dialog whose arrows turn its own pages, and show only where there is a page to turn to.
class PagedDialogLayer : public DialogLayer {
public:
    /// Fills the open page and sets the arrows.
    void showData();

protected:
    PagedDialogLayer(int pageSize, Pager::Ends ends) : pager_(pageSize, ends) {}

    /// Opens a list of so many entries at that page, or at the nearest that it has.
    void showList(std::size_t count, int page = 0);
    virtual void showPage() = 0;
    void dismissDialogCallback(TAG tag) override;
    /// "Title 2/5"
    std::string withPageCount(const Text& title) const;

    Pager pager_;

private:
    void changeData(TAG arrow);
};

} // namespace kelvaro
