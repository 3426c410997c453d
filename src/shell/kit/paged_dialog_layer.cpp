/*
 * Turns arrow presses into page turns and passes the other buttons on to the base class. Opening a
 * list and turning a page both end in `showData`, so the arrows follow the page.
 */
#include "shell/kit/paged_dialog_layer.h"

#include <fmt/core.h>

namespace kelvaro {

void PagedDialogLayer::showData() {
    showPage();
    getButton(PREVIOUS)->setVisible(pager_.hasPrevious());
    getButton(NEXT)->setVisible(pager_.hasNext());
}

void PagedDialogLayer::showList(std::size_t count, int page) {
    // The count goes first, because `setPage` clamps against it: with 10 to a page, 25 entries
    // make 3 pages, and a request for page 7 opens page 2.
    pager_.setCount(static_cast<int>(count));
    pager_.setPage(page);
    showData();
}

void PagedDialogLayer::changeData(TAG arrow) {
    pager_.turn(arrow == PREVIOUS ? -1 : 1);
    showData();
}

void PagedDialogLayer::dismissDialogCallback(TAG tag) {
    if (tag == PREVIOUS || tag == NEXT) {
        changeData(tag);
    } else {
        DialogLayer::dismissDialogCallback(tag);
    }
}

std::string PagedDialogLayer::withPageCount(const Text& title) const {
    return fmt::format("{} {}/{}", title.str(), pager_.getPage() + 1, pager_.getPageCount());
}

} // namespace kelvaro
