#pragma once

#include "harness/harness.h"
#include "shell/play/center_scene.h"

namespace kelvaro {

/// A player's hand on the play screen. It looks at the scene to find things, and acts only by
/// touches. What finds nothing to act on throws `std::runtime_error`.
class Player {
public:
    explicit Player(Harness& game) : game_(game) {}

    /// Null on any other screen.
    static CenterScene* findPlayScreen();
    static CenterScene& getPlayScreen();
    /// Null when no dialog shows.
    static DialogLayer* findTopDialog();

    void tapNode(const Node& node);
    /// A standard button of the top dialog.
    void press(DialogLayer::TAG tag);
    /// Confirms the message and result cards that lie on top, and returns how many there were.
    int confirmCards();
    /// Closes every dialog by its back or its confirm button, then build mode and the menu bar.
    void returnToPlay();

    void pressMenuButton();
    /// Opens the menu bar and the item's sub-menu as needed.
    void chooseMenuItem(MenuLayer::TAG item);

    void drag(Point from, Point to);
    /// Pans until the cell is clear of the display's bars, as far as the view allows, and returns
    /// where its centre then is.
    Point panToCell(Grid cell);
    /// One tap, after panning. While the game runs, a person in front of the cell gets it instead.
    void tapCell(Grid cell);
    /// Selects the cell unless it is selected, and taps it again.
    void confirmCell(Grid cell);

private:
    void leave(const DialogLayer& dialog);

    Harness& game_;
};

} // namespace kelvaro
