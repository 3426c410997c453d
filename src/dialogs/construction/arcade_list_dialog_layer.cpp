/*
 * Fills a catalogue with one row for each machine handed to init, and passes the machine of a
 * confirmed row to the delegate, if there is one.
 */
#include "dialogs/construction/arcade_list_dialog_layer.h"

#include "model/objects/game.h"

namespace kelvaro {

void ArcadeListDialogLayer::init(std::vector<Ref<Game>> games) {
    CatalogDialogLayer::init();
    addTitle(Msg::MachinePickerTitle);
    // Moved first, so the size below has to come from games_ and not from the emptied parameter.
    games_ = std::move(games);
    showList(games_.size());
}

void ArcadeListDialogLayer::fillRow(CustomCell2& row, std::size_t index) {
    Game* game = games_[index];
    // A machine without a recipe gets a blank cost, not a zero.
    const DevelopDBValue* recipe = game->findRecipe();
    row.setCellContent({.icon = Sprite::create(game->imageName, kIconRect),
                        .title = game->getName(),
                        .valueB = recipe ? Utils::getFormatMoneyStr(recipe->cost) : "",
                        .object = game});
}

void ArcadeListDialogLayer::confirmButtonCell2Callback(CustomCell2* /*cell*/, Counted* userObject) {
    if (auto* delegate = getDelegateAs<ArcadeListDialogLayerDelegate>()) {
        delegate->selectedArcadeCallback(this, static_cast<Game*>(userObject));
    }
}

} // namespace kelvaro
