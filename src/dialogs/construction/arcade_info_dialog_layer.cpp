/*
 * Lays out a card with a heading, which shows the machine's picture, level, name, experience and
 * price, and four rows of figures below it. Everything is turned into text while `init` runs, and
 * neither the machine nor a label is kept, so an open card does not follow later changes.
 */
#include "dialogs/construction/arcade_info_dialog_layer.h"

#include "model/objects/game.h"

#include <fmt/core.h>

namespace kelvaro {

void ArcadeInfoDialogLayer::init(const Game& machine) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    addTitle(Msg::MachineCard);
    addHeading(machine);
    // The four rows stand 28 apart in the artwork, from 161 to 245.
    addFigure(Msg::Fee, Utils::getFormatMoneyStr(machine.getCurrentMaintain()), 161);
    addFigure(Msg::Hp, fmt::format("{} / {}", machine.playsLeft, machine.maxPlays), 189);
    addFigure(Msg::Fun, std::to_string(machine.feverThreshold), 217);
    addFigure(Msg::Popularity, std::to_string(machine.getFinalPopular()), 245);
}

void ArcadeInfoDialogLayer::addHeading(const Game& machine) {
    addFramedPicture({.image = machine.imageName, .rect = kIconRect, .at = artwork(143, 114)});
    addLabel({.text = fmt::format("Lv.{}", machine.level),
              .size = 11,
              .color = kValueBlue,
              .at = artwork(143, 90),
              .maxWidth = 40});

    addLabel({.text = machine.getName(), .at = artwork(221, 99), .maxWidth = 114});
    addBoxedValue({.box = "box_10621.png",
                   .text = fmt::format("Exp:{}/{}", machine.levelUpPlays, machine.levelUpPlayCnt),
                   .size = 14,
                   .at = artwork(219, 118)});

    addLabel({.text = Msg::Price, .at = artwork(325, 99), .maxWidth = 69});
    addBoxedValue({.box = "box_6921.png",
                   .text = Utils::getFormatMoneyStr(machine.getFinalPrice()),
                   .size = 14,
                   .at = artwork(324, 118)});
}

// Only the height differs between rows: captions start at 130 and boxes stand at 280, so that both
// line up as columns.
void ArcadeInfoDialogLayer::addFigure(Msg caption, const std::string& value, float y) {
    addLabel({.text = caption, .at = artwork(130, y), .anchor = anchor::kLeft, .maxWidth = 68});
    addBoxedValue({.box = "box_15621.png", .text = value, .at = artwork(280, y)});
}

} // namespace kelvaro
