/*
 * Shows one of two images according to the pressed and selected states, and runs an action when
 * the menu activates it. Both images are children of the item, and each change of state or image
 * ends in `showLook`, which alone decides which one is visible.
 */
#include "engine/widgets/menu_item.h"

namespace kelvaro {
namespace {

// Below whatever the item's user adds to it, also after an image was replaced.
constexpr int kImageZ = -1;

} // namespace

Ref<MenuItem> MenuItem::create(Node* normal, Node* selected, Callback action) {
    auto item = makeRef<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setAction(std::move(action));
    return item;
}

MenuItem::MenuItem() {
    setAnchor(anchor::kCenter);
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The item's size follows the normal image alone; without one it becomes empty.
    setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::setSelected(bool selected) {
    isSelected_ = selected;
    showLook();
}

void MenuItem::setPressed(bool pressed) {
    isPressed_ = pressed;
    showLook();
}

void MenuItem::activate() {
    // A copy, since the action may replace itself.
    if (const Callback action = action_; action && enabled_) {
        action(*this);
    }
}

void MenuItem::replaceImage(Node*& slot, Node* image) {
    if (slot) {
        // The old image must leave before the slot is overwritten, or it would stay as a child
        // that `showLook` no longer reaches.
        slot->removeFromParent();
    }
    slot = image;
    if (image) {
        addChild(image, kImageZ)->setAnchor(anchor::kBottomLeft);
    }
    // The new image has to take on the current state, for instance when it is swapped in during a
    // press.
    showLook();
}

void MenuItem::showLook() {
    // Without a selected image this falls back to the normal one, even while pressed.
    const Node* look = (isPressed_ || isSelected_) && selected_ ? selected_ : normal_;
    for (Node* image : {normal_, selected_}) {
        if (image) {
            image->setVisible(image == look);
        }
    }
}

} // namespace kelvaro
