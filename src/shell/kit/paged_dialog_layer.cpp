#include "shell/kit/paged_dialog_layer.h"

#include <fmt/core.h>

namespace kelvaro {

void PagedDialogLayer::showData() {
    showPage();
    getButton(PREVIOUS)->setVisible(pager_.hasPrevious());
    getButton(NEXT)->setVisible(pager_.hasNext());
}

void PagedDialogLayer::dismissDialogCallback(TAG tag) {
    if (tag == PREVIOUS || tag == NEXT) {
        pager_.turn(tag == PREVIOUS ? -1 : 1);
        showData();
    } else {
        DialogLayer::dismissDialogCallback(tag);
    }
}

std::string PagedDialogLayer::withPageCount(const Text& title) const {
    return fmt::format("{} {}/{}", title.str(), pager_.getPage() + 1, pager_.getPageCount());
}

} // namespace kelvaro
