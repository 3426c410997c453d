/*
 * Lists clients in rows that show who is in the center now and who is a fan. Confirming a row
 * opens that client's card as a sub-dialog with this list as its delegate, and the card's callback
 * closes it again.
 */
#include "dialogs/people/client_list_dialog_layer.h"

#include "dialogs/people/visitor_card_layer.h"

namespace kelvaro {
namespace {

constexpr Rect kWalkingFrame{19, 0, 19, 32};

bool isInCenter(const Client& client) {
    return client.getState() != Person::State::Outside &&
           client.getState() != Person::State::Away && client.isVisible();
}

} // namespace

void ClientListDialogLayer::init(std::vector<Ref<Client>> clients) {
    CatalogDialogLayer::init(CustomCell2::Layout::Wide);
    addTitle(Msg::VisitorListTitle);
    // The Refs kept here hold each client while rows carry plain pointers to them.
    clients_ = std::move(clients);
    showList(clients_.size());
}

void ClientListDialogLayer::fillRow(CustomCell2& row, std::size_t index) {
    Client& client = *clients_[index];
    row.setCellContent({.icon = Sprite::create(client.sheet, kWalkingFrame),
                        .title = client.getName(),
                        .valueA = isInCenter(client) ? Language::load(Msg::VisitorInCenter) : "",
                        .valueB = client.getJobTitle(),
                        .object = &client});
    row.setIsShowStar(client.getIsFans());
}

void ClientListDialogLayer::confirmButtonCell2Callback(CustomCell2* /*cell*/, Counted* userObject) {
    // The cast relies on fillRow having stored a Client as the row's object.
    openSubDialog(VisitorCardLayer::createFor(*static_cast<Client*>(userObject)), this);
}

void ClientListDialogLayer::dialogLayerItemSelectCallback(DialogLayer* card, TAG /*tag*/) {
    closeSubDialog(card);
}

} // namespace kelvaro
