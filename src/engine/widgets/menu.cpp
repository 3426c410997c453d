/*
 * Tracks one finger over the menu's items and fires the item under it on release. Each touch
 * callback passes through `highlight`, which keeps `highlighted_` and the pressed look of the
 * items in step. A cancelled touch clears the highlight without firing.
 */
#include "engine/widgets/menu.h"

namespace kelvaro {

Menu::Menu() {
    handleTouches({.priority = kTouchPriority, .swallows = true, .presses = true});
}

bool Menu::isPressedAt(Point inScene) const {
    return findItemAt(inScene) != nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    highlight(findItemAt(touch.location));
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    highlight(findItemAt(touch.location));
}

void Menu::touchEnded(const Touch& /*touch*/) {
    // Hidden or not: an earlier handler of this very release may have hidden the item.
    const Ref<MenuItem> item = highlighted_;
    // Clears the look before the action runs; the local reference keeps the item alive meanwhile.
    highlight(nullptr);
    // An item taken out of this menu during the press does not fire.
    if (item && item->getParent() == this) {
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    highlight(nullptr);
}

MenuItem* Menu::findItemAt(Point inScene) const {
    if (!enabled_ || !isShown()) {
        return nullptr;
    }
    // Where items overlap, the last child wins.
    MenuItem* topmost = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsScenePoint(inScene)) {
            topmost = item;
        }
    }
    return topmost;
}

void Menu::highlight(MenuItem* item) {
    if (highlighted_) {
        highlighted_->setPressed(false);
    }
    highlighted_ = item;
    if (item) {
        item->setPressed(true);
    }
}

} // namespace kelvaro
