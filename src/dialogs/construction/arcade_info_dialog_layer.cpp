#include "dialogs/construction/arcade_info_dialog_layer.h"

#include "model/objects/game.h"

#include <fmt/core.h>

namespace kelvaro {

void ArcadeInfoDialogLayer::init(const Game& machine) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    addTitle(Msg::MachineCard);
    addHeading(machine);
    addFigure(Msg::Fee, Utils::getFormatMoneyStr(machine.getCurrentMaintain()), 161);
    addFigure(Msg::Hp, fmt::format("{} / {}", machine.playsLeft, machine.maxPlays), 189);
    addFigure(Msg::Fun, std::to_string(machine.feverThreshold), 217);
    addFigure(Msg::Popularity, std::to_string(machine.getFinalPopular()), 245);
}

void ArcadeInfoDialogLayer::addHeading(const Game& machine) {
    constexpr Point kPicture = artwork(143, 114);
    addSprite({.image = "menu.png", .rect = kPictureFrameRect, .at = kPicture});
    addSprite({.image = machine.imageName, .rect = kIconRect, .at = kPicture});
    addLabel({.text = fmt::format("Lv.{}", machine.level),
              .size = 11,
              .color = kValueBlue,
              .at = artwork(143, 90),
              .maxWidth = 40});

    constexpr Point kExp = artwork(219, 118);
    addLabel({.text = machine.getName(), .at = artwork(221, 99), .maxWidth = 114});
    addSprite({.image = "box_10621.png", .at = kExp});
    addLabel({.text = fmt::format("Exp:{}/{}", machine.levelUpPlays, machine.levelUpPlayCnt),
              .size = 14,
              .color = kValueBlue,
              .at = kExp,
              .maxWidth = 100});

    constexpr Point kPrice = artwork(324, 118);
    addLabel({.text = Msg::Price, .at = artwork(325, 99), .maxWidth = 69});
    addSprite({.image = "box_6921.png", .at = kPrice});
    addLabel({.text = Utils::getFormatMoneyStr(machine.getFinalPrice()),
              .size = 14,
              .color = kValueBlue,
              .at = kPrice,
              .maxWidth = 63});
}

void ArcadeInfoDialogLayer::addFigure(Msg caption, const std::string& value, float y) {
    addLabel({.text = caption, .at = artwork(130, y), .anchor = anchor::kLeft, .maxWidth = 68});
    addSprite({.image = "box_15621.png", .at = artwork(280, y)});
    addLabel({.text = value, .color = kValueBlue, .at = artwork(280, y), .maxWidth = 148});
}

} // namespace kelvaro
