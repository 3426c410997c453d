#pragma once

#include "engine/widgets/menu.h"
#include "shell/hud/hud_button.h"
#include "shell/hud/menu_layer.h"

#include <array>
#include <functional>
#include <optional>

namespace kelvaro {

/// The column of main items, the three sub-menus beside it, and the arrow that follows the finger.
class MenuBar : public Node {
public:
    using TAG = MenuLayer::TAG;

    /// `hud` holds the flags that say which items and badges there are.
    MenuBar(const MenuLayer& hud, std::function<void(TAG)> report);

    bool isOpen() const { return mainMenu_->getParent() != nullptr; }
    void open();
    void close();
    bool isSubMenuOpen() const { return subMenu_.has_value(); }
    void closeSubMenu();

    void layOut();
    void showBadges();
    void updateCursorPosition(Point inScene);
    /// The item's top-left corner.
    Point getItemPosition(TAG tag) const { return getItem(tag).getPosition(); }

private:
    HudButton& getItem(TAG tag) const { return *mainMenu_->getChildByTag<HudButton>(tag); }
    bool isOffered(TAG tag) const;
    void press(TAG tag);
    void pointAt(TAG tag);

    const MenuLayer& hud_;
    std::function<void(TAG)> report_;
    /// Out of the scene while the bar is closed, which also calls off a press held on it.
    Ref<Menu> mainMenu_ = Menu::create();
    std::array<Node*, MenuLayer::BadgeCount> badgeSprites_{};
    Node* cursorArrow_ = nullptr;
    TAG cursorTag_ = MenuLayer::Build;
    /// The main item whose sub-menu is open.
    std::optional<TAG> subMenu_;
};

} // namespace kelvaro
