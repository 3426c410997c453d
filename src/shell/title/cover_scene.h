/*
 * Declares the title scene, which is its own delegate for the resume and naming dialogs and
 * follows the window's orientation by checking it in update.
 */
#pragma once

#include "shell/title/naming_dialog_layer.h"
#include "shell/title/resume_dialog_layer.h"

namespace kelvaro {

/// The title screen: the street before the center, and the roads from there into a game.
class CoverScene : public Layer,
                   public ResumeDialogLayerDelegate,
                   public NamingDialogLayerDelegate {
public:
    enum TAG { StartButton = 50, HighScoreButton = 600, CreditsButton = 700 };

    // Builds the children and starts the opening; update and the touch handlers rely on what it
    // creates.
    void init();
    void update(float dt) override;

    void dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) override;
    void resumeDialogLayerAutoSaveCallback(ResumeDialogLayer* dialog, SaveSlot slot) override;
    void resumeDialogLayerSaveCallback(ResumeDialogLayer* dialog, SaveSlot slot,
                                       bool isNew) override;
    void namedCenterCallback(NamingDialogLayer* dialog, const std::string& name) override;
    void namedCenterCancelCallback(NamingDialogLayer* dialog) override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void addMenu();
    void addMask();
    /// The logo pops up in its place.
    void removeMask(Node& mask);
    // Last step of the opening, after which the menu can be used.
    void showLogoCallback();
    // Places everything for the current orientation, the cursor included.
    void changeOrientation();
    void updateCursorPosition(Point inScene);
    void pointAt(const Node& button);
    // Switches the menu and its cursor together.
    void showMenu(bool isShown);
    void openDialog(DialogLayer* dialog);

    Node* street_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* logo_ = nullptr;
    Sprite* figure_ = nullptr;
    Menu* menu_ = nullptr;
    Node* cursor_ = nullptr;
    Sprite* bottomStrip_ = nullptr;
    // Points at one of the menu's buttons from addMenu on, and is kept so that the cursor can find
    // its button again after a turn.
    const Node* selectedButton_ = nullptr;
    // The orientation last laid out, not necessarily the window's present one.
    bool isLandscape_ = false;
};

} // namespace kelvaro
