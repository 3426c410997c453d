/*
 * Plays through taps and drags sent to the harness, and finds their targets by searching the
 * running scene. Menu choices and dialog presses end in `tapNode`; a cell is first panned into the
 * uncovered part of the window and then tapped. Each touch runs a frame that may change the scene,
 * so dialogs, buttons and positions are looked up again after it.
 */
#include "harness/player.h"

#include "harness/scene_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

constexpr int kMostDrags = 12;
/// Longer than the view's glide back into its bounds.
constexpr double kGlideSeconds = 0.2;

MenuItem* findDisplayButton(MenuLayer::TAG tag) {
    for (MenuItem* item : findVisible<MenuItem>(*Player::getPlayScreen().menuLayer)) {
        if (item->getTag() == tag) {
            return item;
        }
    }
    return nullptr;
}

const MenuItem& getDisplayButton(MenuLayer::TAG tag) {
    if (const MenuItem* item = findDisplayButton(tag)) {
        return *item;
    }
    throw std::runtime_error(fmt::format("the display shows no button {}", static_cast<int>(tag)));
}

MenuLayer::TAG getSubMenuOf(MenuLayer::TAG item) {
    if (item == MenuLayer::HireStaff || item == MenuLayer::ChangeJobs ||
        item == MenuLayer::UpgradeCenter) {
        return MenuLayer::Manage;
    }
    // The rest goes by the order of the tags: those below `Save` are under `Info`, `Save` and
    // those after it under `System`.
    return item < MenuLayer::Save ? MenuLayer::Info : MenuLayer::System;
}

// The part of the window that no bar or button of the display covers.
Rect getClearArea() {
    return director().isLandscape() ? Rect{10, 45, 460, 195} : Rect{10, 80, 300, 270};
}

} // namespace

CenterScene* Player::findPlayScreen() {
    const Scene* scene = director().getRunningScene();
    // The screen is taken to be the scene's first child, so an empty scene must be ruled out
    // before `front` is called.
    const bool hasScreen = scene && !scene->getChildren().empty();
    return hasScreen ? dynamic_cast<CenterScene*>(scene->getChildren().front().get()) : nullptr;
}

CenterScene& Player::getPlayScreen() {
    if (CenterScene* screen = findPlayScreen()) {
        return *screen;
    }
    throw std::runtime_error("the play screen is not running");
}

DialogLayer* Player::findTopDialog() {
    DialogLayer* top = nullptr;
    for (Node* screen : director().getRunningScene()->getChildren()) {
        for (Node* child : screen->getChildren()) {
            if (auto* dialog = dynamic_cast<DialogLayer*>(child); dialog && dialog->isVisible()) {
                // No early exit: later children are drawn over earlier ones, so the last visible
                // dialog is the top one.
                top = dialog;
            }
        }
    }
    return top;
}

void Player::tapNode(const Node& node) {
    game_.tap(node.getSceneBox().center());
}

void Player::press(DialogLayer::TAG tag) {
    const DialogLayer* dialog = findTopDialog();
    if (!dialog || !dialog->getButton(tag)->isVisible()) {
        throw std::runtime_error(fmt::format("no dialog shows button {}", static_cast<int>(tag)));
    }
    tapNode(*dialog->getButton(tag));
}

int Player::confirmCards() {
    int count = 0;
    // The top dialog is looked up anew after each press, as closing one card may uncover another.
    // The first dialog of another kind ends the loop.
    for (; dynamic_cast<MessageDialogLayer*>(findTopDialog()) ||
           dynamic_cast<ResultDialogLayer*>(findTopDialog());
         ++count) {
        press(DialogLayer::CONFIRM);
    }
    return count;
}

void Player::returnToPlay() {
    // Far more than any stack of cards; it only keeps a fault from hanging a test.
    constexpr int kMostPresses = 1000;
    for (int presses = 0; presses < kMostPresses; ++presses) {
        // One step a round, dialogs before the menu button, and then everything is looked at
        // again, because a press may bring up something new.
        if (const DialogLayer* dialog = findTopDialog()) {
            leave(*dialog);
        } else if (!getPlayScreen().getIsUpdate()) {
            pressMenuButton();
        } else {
            return;
        }
    }
    throw std::runtime_error("no way leads back to play");
}

void Player::leave(const DialogLayer& dialog) {
    // `BACK` is tried first, so a dialog that shows both buttons is left without confirming.
    for (const DialogLayer::TAG tag : {DialogLayer::BACK, DialogLayer::CONFIRM}) {
        if (dialog.getButton(tag)->isVisible()) {
            press(tag);
            return;
        }
    }
    // A machine's level-up can only be taken, and asks about the points that are left.
    press(DialogLayer::TEXT_BUTTON);
    confirmCards();
}

void Player::pressMenuButton() {
    tapNode(getDisplayButton(MenuLayer::MenuButton));
}

void Player::chooseMenuItem(MenuLayer::TAG item) {
    if (!getPlayScreen().menuLayer->isShowMenuBar()) {
        pressMenuButton();
    }
    // Tags up to `System` are looked for on the bar itself. A later one may sit in a sub-menu,
    // which is tapped only if the item does not show yet.
    if (item > MenuLayer::System && !findDisplayButton(item)) {
        tapNode(getDisplayButton(getSubMenuOf(item)));
    }
    tapNode(getDisplayButton(item));
}

void Player::drag(Point from, Point to) {
    game_.down(0, from);
    game_.move(0, to);
    game_.up(0, to);
}

Point Player::panToCell(Grid cell) {
    const CenterGrid* target = getPlayScreen().gameWorld->gameCenter->getGrid(cell.row, cell.col);
    const Rect clear = getClearArea();
    // The limit on drags ends the loop for a cell that the view's bounds keep out of the clear
    // area; the caller then gets the place it did reach.
    for (int drags = 0; drags < kMostDrags && !clear.contains(target->getSceneBox().center());
         ++drags) {
        // The drag goes the way the cell has to travel, cut to a length that stays in the window.
        // For a cell 300 points right of the centre, `way.x` is -300 and the finger moves 140 to
        // the left, so another drag follows.
        const Point way = clear.center() - target->getSceneBox().center();
        drag(clear.center(), clear.center() + Point{std::clamp(way.x, -140.0f, 140.0f),
                                                    std::clamp(way.y, -120.0f, 120.0f)});
        game_.wait(kGlideSeconds);
    }
    return target->getSceneBox().center();
}

void Player::tapCell(Grid cell) {
    game_.tap(panToCell(cell));
}

void Player::confirmCell(Grid cell) {
    if (getPlayScreen().gameWorld->gameCenter->selectedGrid != cell) {
        tapCell(cell);
    }
    // Pans again if needed, so this tap goes to where the cell is now and not to where it was
    // before the first.
    tapCell(cell);
}

} // namespace kelvaro
