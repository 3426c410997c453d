/*
 * Draws one save as a pressable plate and tells which of two saves is the later. The constructor
 * builds the labels once, and show fills them and keeps a copy of the header for the later
 * questions. Until show has been given a header, a card counts as empty.
 */
#include "shell/title/save_card.h"

#include "shell/kit/layout.h"
#include "shell/title/shadow_label.h"

#include <fmt/format.h>

#include <tuple>

namespace kelvaro {

SaveCard::SaveCard(bool isAutomatic, Callback action) {
    setNormalImage(Sprite::create("blug_bg.png"));
    setSelectedImage(Sprite::create("blug_bg.png"));
    getSelectedImage()->setColor(kPressedGrey);
    setAction(std::move(action));

    // Centred on the plate, so the offsets below count from its middle. Being a child of the
    // button, it stays the same for the normal and the pressed image.
    Node& face = *addChild(Node::create());
    face.setPosition(getContentSize().center());
    addSprite(face, {.image = "menu.png", .rect = Rect{222, 409, 20, 28}, .at = {-88, -3}});
    if (isAutomatic) {
        addLabel(face, {.text = "Auto", .size = 11, .color = kWhite, .at = {-88, -23}});
    }
    addSprite(face, {.image = "name_plate.png", .at = {20, 4}});
    name_ = face.addChild(
        ShadowLabel::create("", {.size = 16, .maxWidth = 160, .minSize = kSmallestNameSize}));
    name_->setAnchor(anchor::kLeft);
    name_->setPosition({-60, 2});

    infoBar_ =
        addSprite(face, {.image = "menu.png", .rect = Rect{223, 475, 163, 17}, .at = {20, -15}});
    const float y = isAutomatic ? -15 : -16;
    money_ = addLabel(face, {.size = 11, .at = {-29, y}, .maxWidth = 58});
    date_ = addLabel(face, {.size = 11, .at = {63, y}, .maxWidth = 74});
}

void SaveCard::show(const std::optional<SaveHeader>& header) {
    header_ = header;
    infoBar_->setVisible(header.has_value());
    if (!header) {
        name_->setString(Language::load(Msg::EmptySave));
        // The card is reused from page to page, so the values of the slot shown before have to go.
        money_->setString("");
        date_->setString("");
        return;
    }
    name_->setString(header->name.str());
    money_->setString(Utils::getFormatMoneyStr(header->money));
    // Year 1, month 2, week 3 reads "Y01 M02 W03".
    date_->setString(
        fmt::format("Y{:02} M{:02} W{:02}", header->year, header->month, header->week));
}

bool SaveCard::isLaterThan(const SaveCard& other) const {
    const SaveHeader own = header_.value_or(SaveHeader{});
    const SaveHeader others = other.header_.value_or(SaveHeader{});
    // Compares the year first, then the month, then the week: year 2, month 1 is later than year
    // 1, month 12. Of two equal dates neither is later.
    return std::tie(own.year, own.month, own.week) >
           std::tie(others.year, others.month, others.week);
}

} // namespace kelvaro
