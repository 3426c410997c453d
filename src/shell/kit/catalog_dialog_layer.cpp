/*
 * Creates the rows once, hidden, and refills the same ones for each page.
 */
#include "shell/kit/catalog_dialog_layer.h"

namespace kelvaro {

void CatalogDialogLayer::init(CustomCell2::Layout layout) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    // The rows stand at 56, -10 and -76, from the top down.
    Point place{0, 56};
    for (CustomCell2*& row : cells_) {
        row = getContent().addChild(CustomCell2::create(this, layout));
        row->setPosition(place);
        row->setIsShow(false);
        place.y -= 66;
    }
}

void CatalogDialogLayer::showPage() {
    int index = pager_.getFirstIndex();
    for (CustomCell2* row : cells_) {
        // With seven entries, a page that starts at index 6 fills one row and hides two.
        const bool hasEntry = index < pager_.getCount();
        row->setIsShow(hasEntry);
        if (hasEntry) {
            fillRow(*row, static_cast<std::size_t>(index++));
        }
    }
}

} // namespace kelvaro
