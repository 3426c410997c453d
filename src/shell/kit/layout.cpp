/*
 * Turns plans into nodes: the helpers create a node, add it to its parent, apply the plan's look
 * and place, and return a plain pointer to what the parent now holds. The compound helpers call
 * the simple ones, and the order of those calls decides which part lies on top.
 */
#include "shell/kit/layout.h"

namespace kelvaro {

Label* addLabel(Node& parent, const LabelPlan& plan) {
    const TextStyle style{.size = plan.size,
                          .box = plan.box,
                          .maxWidth = plan.maxWidth,
                          .minSize = plan.minSize,
                          .align = plan.align,
                          .verticalAlign = plan.verticalAlign};
    Label* label = parent.addChild(Label::create(plan.text.str(), style), plan.z, plan.tag);
    label->setColor(plan.color);
    label->setAnchor(plan.anchor);
    label->setPosition(plan.at);
    return label;
}

Sprite* addSprite(Node& parent, const SpritePlan& plan) {
    Sprite* sprite = parent.addChild(Sprite::create(), plan.z, plan.tag);
    if (!plan.image.empty()) {
        sprite->setImage(plan.image);
    }
    if (plan.rect) {
        sprite->setTextureRect(*plan.rect);
    }
    sprite->setAnchor(plan.anchor);
    sprite->setPosition(plan.at);
    return sprite;
}

MenuItem* addButton(Menu& menu, const ButtonPlan& plan) {
    const Ref<Sprite> normal = Sprite::create(plan.image);
    const Ref<Sprite> pressed =
        Sprite::create(plan.pressedImage.empty() ? plan.image : plan.pressedImage);
    if (plan.pressedImage.empty()) {
        pressed->setColor(kPressedGrey);
    }
    // Each picture carries its own label, so the caption changes along with the picture when the
    // button is pressed.
    if (plan.caption) {
        addLabel(*normal, *plan.caption);
        addLabel(*pressed, *plan.caption)
            ->setColor(plan.pressedCaptionColor.value_or(plan.caption->color));
    }
    MenuItem* button = menu.addChild(MenuItem::create(normal, pressed, plan.action), 0, plan.tag);
    button->setAnchor(plan.anchor);
    button->setPosition(plan.at);
    return button;
}

Label* addBoxedValue(Node& parent, const BoxedValuePlan& plan) {
    // Kept free on both sides of the text: a box 60 wide leaves it 60 - 2 * 3 = 54.
    constexpr float kPadding = 3;
    const Sprite* box = addSprite(parent, {.image = plan.box, .at = plan.at});
    return addLabel(parent, {.text = plan.text,
                             .size = plan.size,
                             .color = kValueBlue,
                             .at = plan.at,
                             .maxWidth = box->getContentSize().width - 2 * kPadding});
}

Sprite* addFramedPicture(Node& parent, const SpritePlan& plan) {
    // Added first, to lie behind the picture. It takes only the place from the plan: the tag,
    // anchor and z apply to the picture alone.
    addSprite(parent, {.image = "menu.png", .rect = kPictureFrameRect, .at = plan.at});
    return addSprite(parent, plan);
}

// Flips y and keeps x: with a window height of 320, a point 20 below the top ends up at y = 300.
Point ReversePointMake(float x, float y) {
    return {x, Utils::winH() - y};
}

} // namespace kelvaro
