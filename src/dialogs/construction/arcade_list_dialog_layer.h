#pragma once

#include "shell/kit/catalog_dialog_layer.h"

#include <vector>

namespace kelvaro {

class Game;

class ArcadeListDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void selectedArcadeCallback(DialogLayer* picker, Game* game) = 0;
};

/// The machine picker: the types that a development can start from, and what each would cost.
class ArcadeListDialogLayer : public CatalogDialogLayer {
public:
    void init(std::vector<Ref<Game>> games);

private:
    void fillRow(CustomCell2& row, std::size_t index) override;
    void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) override;

    std::vector<Ref<Game>> games_;
};

} // namespace kelvaro
