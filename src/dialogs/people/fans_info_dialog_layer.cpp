/*
 * Fills a fan's card on top of the base visitor card: name and job title, the visit count in a
 * box, and three favourite genres ranked from #1 to #3.
 */
#include "dialogs/people/fans_info_dialog_layer.h"

#include "model/people/client.h"

#include <fmt/core.h>

namespace kelvaro {

void FansInfoDialogLayer::init(const Client& fan) {
    VisitorCardLayer::init(Msg::FanCard, fan);
    addLabel({.text = fan.getName(),
              .size = 20,
              .at = artwork(173, 102),
              .anchor = anchor::kLeft,
              .maxWidth = 105});
    addLabel({.text = fan.getJobTitle(),
              .color = kValueBlue,
              .at = artwork(173, 122),
              .anchor = anchor::kLeft,
              .maxWidth = 105});

    addLabel({.text = Msg::FanVisits, .at = artwork(324, 98), .maxWidth = 84});
    addBoxedValue(
        {.box = "box_8521.png", .text = std::to_string(fan.visits), .at = artwork(324, 118)});

    addLabel({.text = Msg::FanFavorites, .at = artwork(171, 152), .maxWidth = 100});
    int rank = 1;
    // Rows fall at 181, 219.5 and 258 in artwork coordinates.
    float y = 181;
    // Each pointer is dereferenced below, so a fan needs all three likes set.
    for (const ObjectType* genre : {fan.getLike1(), fan.getLike2(), fan.getLike3()}) {
        addSprite({.image = "box_19221.png", .at = artwork(244, y)});
        // Formatting the label also advances the rank.
        addLabel({.text = fmt::format("#{}", rank++), .color = kValueBlue, .at = artwork(134, y)});
        addLabel({.text = Language::nameOf(*genre), .at = artwork(244, y), .maxWidth = 186});
        y += 38.5f;
    }
}

} // namespace kelvaro
