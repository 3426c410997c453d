#pragma once

#include "model/objects/game.h"
#include "shell/kit/catalog_dialog_layer.h"

#include <vector>

namespace kelvaro {

/// The placed machines and their floors. A row opens its machine's card.
class CenterGameListDialogLayer : public CatalogDialogLayer, public DialogLayerDelegate {
public:
    void init(std::vector<Ref<Game>> games);

private:
    void fillRow(CustomCell2& row, std::size_t index) override;
    void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) override;
    void dialogLayerItemSelectCallback(DialogLayer* card, DialogLayer::TAG tag) override;

    std::vector<Ref<Game>> games_;
};

} // namespace kelvaro
