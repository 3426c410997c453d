/*
 * Lists the machines given to init, each with a floor text made from its row, and opens an info
 * card for the one confirmed. The list is the card's delegate, so any answer from the card closes
 * the card alone.
 */
#include "dialogs/construction/center_game_list_dialog_layer.h"

#include "dialogs/construction/arcade_info_dialog_layer.h"

#include <utility>

namespace kelvaro {

void CenterGameListDialogLayer::init(std::vector<Ref<Game>> games) {
    CatalogDialogLayer::init();
    addTitle(Msg::MachineListTitle);
    games_ = std::move(games);
    showList(games_.size());
}

void CenterGameListDialogLayer::fillRow(CustomCell2& row, std::size_t index) {
    Game* machine = games_[index];
    row.setCellContent({
        .icon = Sprite::create(machine->imageName, kIconRect),
        .title = machine->getName(),
        .valueB = Utils::getCenterObjLevel(machine->row),
        .object = machine,
    });
}

void CenterGameListDialogLayer::confirmButtonCell2Callback(CustomCell2* /*cell*/,
                                                           Counted* userObject) {
    // The cast is unchecked; it relies on fillRow having stored a Game as the row's object.
    openSubDialog(CreateLayer<ArcadeInfoDialogLayer>(*static_cast<Game*>(userObject)), this);
}

void CenterGameListDialogLayer::dialogLayerItemSelectCallback(DialogLayer* card,
                                                              DialogLayer::TAG /*tag*/) {
    closeSubDialog(card);
}

} // namespace kelvaro
