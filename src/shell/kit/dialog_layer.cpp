/*
 * Builds the shared body of a pop-up and reports its buttons. `init` creates the parts and has to
 * run before the button and content helpers, which dereference them. From then on `update`
 * compares the window's orientation with the last one seen and places the parts again when it
 * differs. A press goes through `dismissDialogCallback`, which a subclass can override, to the
 * delegate.
 */
#include "shell/kit/dialog_layer.h"

#include "engine/director.h"

#include <algorithm>

namespace kelvaro {
namespace {

// The frame and the blocker keep the default 0, below both of these.
constexpr int kContentZ = 1;
constexpr int kButtonsZ = 2;

Ref<MenuItem> createRoundButton(const Rect& normal, const Rect& pressed) {
    return MenuItem::create(Sprite::create("menu.png", normal),
                            Sprite::create("menu.png", pressed));
}

} // namespace

void DialogLayer::init(Frame frame) {
    const char* image = frame == Frame::Small ? "pop_up_S.png" : "pop_up.png";
    frame_ = kelvaro::addSprite(*this, {.image = image, .tag = FRAME});

    // Has no action: it is there only to take the touches that land on its picture.
    const Ref<MenuItem> blocker = MenuItem::create(Sprite::create("touch.png"), nullptr);
    blocker->setAnchor(anchor::kBottomLeft);
    addChild(Menu::create())->addChild(blocker);

    content_ = addChild(Layer::create(), kContentZ, CONTENT);
    buttons_ = addChild(Menu::create(), kButtonsZ, BUTTON_MENU);
    // The buttons go into the menu made just above, and `placeParts` then finds them by tag.
    addStandardButtons();
    placeParts();
    scheduleUpdate();
}

void DialogLayer::addStandardButtons() {
    const auto add = [this](const Ref<MenuItem>& button, TAG tag, Point anchorPoint) {
        buttons_->addChild(button, 0, tag)->setAnchor(anchorPoint);
        button->setAction([this, tag](MenuItem&) { dismissDialogCallback(tag); });
    };
    add(createRoundButton({454, 350, 48, 47}, {426, 398, 48, 47}), BACK, anchor::kBottomLeft);
    add(createRoundButton({478, 254, 48, 47}, {454, 302, 48, 47}), CONFIRM, anchor::kBottomRight);
    add(MenuItem::create(Sprite::create("arrow_l.png"), nullptr), PREVIOUS, anchor::kLeft);
    add(MenuItem::create(Sprite::create("arrow_r.png"), nullptr), NEXT, anchor::kRight);

    // Gets no action here and starts hidden. The label is its child, so the two show and hide
    // together.
    MenuItem* textButton = addButton(*buttons_, {.image = "change_btn.png", .tag = TEXT_BUTTON});
    textButton->setVisible(false);
    textButtonLabel_ = kelvaro::addLabel(*textButton, {.size = 12,
                                                       .at = textButton->getContentSize().center(),
                                                       .maxWidth = 112,
                                                       .tag = TEXT_BUTTON_LABEL});
}

void DialogLayer::onEnter() {
    // A finger that is still down belongs to the screen that this dialog now covers.
    director().getTouches().cancelPress();
    // Runs at once, so that a dialog entering in another orientation need not wait for the next
    // frame to be placed.
    update(0);
}

void DialogLayer::update(float /*dt*/) {
    // The flag starts out false, so a dialog made in landscape gets one `changeOrientation` on its
    // first update, although `init` has already placed its parts.
    if (isLandscape_ != director().isLandscape()) {
        isLandscape_ = !isLandscape_;
        changeOrientation();
    }
}

void DialogLayer::changeOrientation() {
    placeParts();
}

void DialogLayer::placeParts() {
    const Size window = director().getWindowSize();
    frame_->setPosition(window.center());
    content_->setPosition(window.center());
    getButton(TEXT_BUTTON)->setPosition(window.center() - Point{0, 120});

    // Both points are for the left side; the right side mirrors them. In a landscape window 480
    // wide, back stands at x = 77 and confirm at 480 - 77 = 403.
    const Point arrow = director().isLandscape() ? Point{82, 235} : Point{0, 315};
    const Point round = director().isLandscape() ? Point{77, 0} : Point{0, 70};
    getButton(PREVIOUS)->setPosition(arrow);
    getButton(NEXT)->setPosition({window.width - arrow.x, arrow.y});
    getButton(BACK)->setPosition(round);
    getButton(CONFIRM)->setPosition({window.width - round.x, round.y});
}

void DialogLayer::dismissDialogCallback(TAG tag) {
    if (delegate_) {
        delegate_->dialogLayerItemSelectCallback(this, tag);
    }
}

void DialogLayer::showOnlyButtons(std::initializer_list<TAG> tags) {
    // Covers the whole menu, so the text button and whatever a subclass has added there are hidden
    // too unless their tags are listed.
    for (Node* button : buttons_->getChildren()) {
        button->setVisible(std::find(tags.begin(), tags.end(), button->getTag()) != tags.end());
    }
}

Label* DialogLayer::addTitle(const Text& text) {
    return addLabel({.text = text, .size = 20, .color = kWhite, .at = {0, 102}, .maxWidth = 236});
}

void DialogLayer::openSubDialog(DialogLayer* dialog, DialogLayerDelegate* delegate) {
    dialog->setDelegate(delegate);
    // The new dialog becomes a sibling, so this one must already have a parent.
    getParent()->addChild(dialog, kZOrder, kTag);
    setVisible(false);
}

void DialogLayer::closeSubDialog(DialogLayer* dialog) {
    dialog->dismissDialog();
    setVisible(true);
}

} // namespace kelvaro
