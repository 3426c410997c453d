/*
 * Runs the dialog in which a new center gets its name. A tap on the name box sends the current
 * text to the host, which answers later through the naming bridge, and update copies that answer
 * into the field. OK hands the field's text to the delegate, while Cancel reports that none was
 * chosen.
 */
#include "shell/title/naming_dialog_layer.h"

#include "engine/director.h"
#include "shell/kit/analytics.h"
#include "shell/title/naming_bridge.h"

#include <array>

namespace kelvaro {
namespace {

constexpr Point kNameAt{0, 50};
// Keeps a long name clear of the pencil in the box.
constexpr float kNameWidth = 168;

} // namespace

void NamingDialogLayer::init(SaveSlot slot, const std::string& defaultName) {
    DialogLayer::init();
    slot_ = slot;
    showOnlyButtons({});
    addTitle(Msg::NamingTitle);

    Menu& menu = addMenu();
    addButton(menu, {.image = "name box.png",
                     .pressedImage = "name box.png",
                     .at = kNameAt,
                     .action = [this](MenuItem&) { onTextFieldClickedCallback(); }});
    addButton(menu, {.image = "change_btn.png",
                     .caption = LabelPlan{.text = Msg::Ok, .at = {61, 14}},
                     .at = {-65, -60},
                     .tag = OkButton,
                     .action = [this](MenuItem&) { onOkButtonClickedCallback(); }});
    addButton(menu, {.image = "change_btn.png",
                     .caption = LabelPlan{.text = Msg::Cancel, .at = {61, 14}},
                     .at = {65, -60},
                     .tag = CancelButton,
                     .action = [this](MenuItem&) { onCancelButtonClickedCallback(); }});

    // Shares its position with the name box button, so the two have to move together.
    field_ =
        getContent().addChild(TextField::create(20, kNameWidth, kSmallestNameSize), 0, NameField);
    field_->setColor(kBlack);
    field_->setPosition(kNameAt);
    field_->setString(defaultName);
    hint_ = addLabel({.text = Msg::NamingHint, .size = 20, .tag = Hint});
}

void NamingDialogLayer::update(float dt) {
    DialogLayer::update(dt);
    // Polling keeps the field out of the hands of the thread that delivers the name. An empty
    // delivery counts as no answer and leaves the default name, while a delivered one is set again
    // on every update until it is forgotten.
    if (const std::string typed = getDeliveredCenterName(); !typed.empty()) {
        field_->setString(typed);
    }
}

void NamingDialogLayer::onTextFieldClickedCallback() {
    // Takes back the red that a refused empty name gave the hint.
    hint_->setColor(kBlack);
    // Without a Java bridge the tap opens nothing, and the name already in the field can still be
    // confirmed.
    if (JavaBridge* java = director().getPlatform().java) {
        const std::array<std::string, 2> arguments{field_->getString(),
                                                   Language::pick("ENG", "CHI")};
        java->callStatic(kOpenNamingDialog, arguments);
    }
}

void NamingDialogLayer::onOkButtonClickedCallback() {
    // An empty name goes no further: the dialog stays open and the delegate hears nothing.
    if (field_->getString().empty()) {
        hint_->setString(Language::load(Msg::NameRequired));
        hint_->setColor(kWarningRed);
        return;
    }
    // Told before the dismissal, so the delegate can still ask the open dialog for its slot.
    if (auto* delegate = getDelegateAs<NamingDialogLayerDelegate>()) {
        logEvent("newGame");
        delegate->namedCenterCallback(this, field_->getString());
    }
    dismissDialog();
}

void NamingDialogLayer::onCancelButtonClickedCallback() {
    if (auto* delegate = getDelegateAs<NamingDialogLayerDelegate>()) {
        delegate->namedCenterCancelCallback(this);
    }
    dismissDialog();
}

} // namespace kelvaro
