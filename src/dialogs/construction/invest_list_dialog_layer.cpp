/*
 * Lists investments for sale, one to a row, and passes the one that is tapped to the delegate.
 * Money is neither checked nor spent here.
 */
#include "dialogs/construction/invest_list_dialog_layer.h"

#include "dialogs/construction/delegates.h"

namespace kelvaro {

void InvestListDialogLayer::init(std::vector<Ref<Investment>> investments) {
    CatalogDialogLayer::init();
    addTitle(Msg::InvestmentTitle);
    // Has to be filled before showList, since fillRow looks up its row in it by index.
    investments_ = std::move(investments);
    showList(investments_.size());
}

void InvestListDialogLayer::fillRow(CustomCell2& row, std::size_t index) {
    Investment* investment = investments_[index];
    row.setCellContent({.icon = Sprite::create(investment->icon.str(), kIconRect),
                        .title = Language::nameOf(*investment),
                        .description = investment->getDescription(),
                        .valueA = Language::load(Msg::Price),
                        .valueB = Utils::getFormatMoneyStr(investment->cost),
                        .object = investment});
}

void InvestListDialogLayer::confirmButtonCell2Callback(CustomCell2* /*cell*/, Counted* userObject) {
    if (auto* delegate = getDelegateAs<InvestListDialogLayerDelegate>()) {
        // The cast is unchecked and holds because fillRow gives each row an Investment as its
        // object. The delegate also decides whether the list closes.
        delegate->selectedInvestmentCallback(this, static_cast<Investment*>(userObject));
    }
}

} // namespace kelvaro
