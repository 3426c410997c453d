#pragma once

#include "model/people/client.h"
#include "shell/kit/catalog_dialog_layer.h"

#include <vector>

namespace kelvaro {

/// The visitor list. A row leads to that visitor's card.
class ClientListDialogLayer : public CatalogDialogLayer, public DialogLayerDelegate {
public:
    void init(std::vector<Ref<Client>> clients);

private:
    void fillRow(CustomCell2& row, std::size_t index) override;
    void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) override;
    void dialogLayerItemSelectCallback(DialogLayer* card, TAG tag) override;

    std::vector<Ref<Client>> clients_;
};

} // namespace kelvaro
