#pragma once

#include "data/investment.h"
#include "shell/kit/catalog_dialog_layer.h"

#include <vector>

namespace kelvaro {

/// The investments that are for sale. A tap on a row asks the delegate to buy it.
class InvestListDialogLayer : public CatalogDialogLayer {
public:
    void init(std::vector<Ref<Investment>> investments);

private:
    void fillRow(CustomCell2& row, std::size_t index) override;
    void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) override;

    std::vector<Ref<Investment>> investments_;
};

} // namespace kelvaro
