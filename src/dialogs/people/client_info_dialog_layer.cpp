/*
 * Lays a client's name, job title and description over the card that VisitorCardLayer::init
 * prepares.
 */
#include "dialogs/people/client_info_dialog_layer.h"

#include "model/people/client.h"

namespace kelvaro {

void ClientInfoDialogLayer::init(const Client& client) {
    VisitorCardLayer::init(Msg::VisitorCard, client);
    addLabel({.text = client.getName(),
              .at = artwork(180, 103),
              .anchor = anchor::kLeft,
              .maxWidth = 184});
    addLabel({.text = client.getJobTitle(),
              .color = kValueBlue,
              .at = artwork(180, 121),
              .anchor = anchor::kLeft,
              .maxWidth = 184});
    // The box comes before the description, which shares its centre, so that the text is drawn on
    // top of it.
    addSprite({.image = "box_233105.png", .at = {0, -45}});
    addLabel({.text = client.getDescription(),
              .at = {0, -45},
              .box = {200, 98},
              .verticalAlign = VerticalAlign::Center});
}

} // namespace kelvaro
