/*
 * Picks the fan or the visitor card by the client's flag, and builds the title, framed portrait
 * and back button that both share, after the base `init` has run.
 */
#include "dialogs/people/visitor_card_layer.h"

#include "dialogs/people/client_info_dialog_layer.h"
#include "dialogs/people/fans_info_dialog_layer.h"
#include "model/people/client.h"

namespace kelvaro {

Ref<VisitorCardLayer> VisitorCardLayer::createFor(const Client& client) {
    if (client.getIsFans()) {
        return CreateLayer<FansInfoDialogLayer>(client);
    }
    return CreateLayer<ClientInfoDialogLayer>(client);
}

void VisitorCardLayer::init(Msg title, const Client& client) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    addTitle(title);
    addFramedPicture({.image = client.sheet, .rect = kPortraitRect, .at = artwork(143, 112)});
}

} // namespace kelvaro
