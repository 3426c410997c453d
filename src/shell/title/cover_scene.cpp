/*
 * Builds the title screen and leads from it into a game. The opening runs as a chain of action
 * callbacks: the white mask fades, the logo pops up, then the figure, the strip and the menu
 * appear. After that the menu buttons open dialogs, which report back through the delegate
 * methods, and those either bring the menu back, open the naming dialog or start the loading
 * scene. Positions come from one table per orientation and are applied again whenever the window
 * turns.
 */
#include "shell/title/cover_scene.h"

#include "data/game_setting.h"
#include "dialogs/people/credit_dialog_layer.h"
#include "dialogs/people/highest_score_dialog_layer.h"
#include "engine/director.h"
#include "engine/scene/gradient_layer.h"
#include "shell/kit/cursor_arrow.h"
#include "shell/title/cover_street.h"
#include "shell/title/loading_layer.h"

namespace kelvaro {
namespace {

constexpr int kStreetZ = 50;
constexpr int kMenuZ = 100;
constexpr Point kCursorFromButton{62.5f, 7.5f};

/// One name for all three slots: the last that was confirmed.
constexpr const char* kLastNameKey = "LastName1";
constexpr const char* kFirstName = "Kip";

struct Layout {
    std::string_view background;
    Point street;
    /// The rest count from the window's top-left corner.
    Point logo;
    Point figure;
    Point firstButton;
    // How far each button lies below the one before it.
    float buttonStep = 0;
};

constexpr Layout kPortrait{.background = "p_bg.png",
                           .street = {0, 0},
                           .logo = {160, 230},
                           .figure = {254, 210},
                           .firstButton = {160, 310},
                           .buttonStep = 48};
constexpr Layout kLandscape{.background = "l_bg.png",
                            .street = {80, -70},
                            .logo = {240, 86},
                            .figure = {334, 110},
                            .firstButton = {240, 182},
                            .buttonStep = 46};

// The sheet is a row of cells 38 wide, so index 2 starts at x 76.
SpriteFrame getFigureFrame(float index) {
    return {director().getTextures().getTexture("cover_chara.png"), {38 * index, 0, 38, 64}};
}

// Gives the default name until one has been confirmed.
std::string loadLastName() {
    return director().getStore().getString(kLastNameKey, kFirstName);
}

void saveLastName(const std::string& name) {
    director().getStore().setString(kLastNameKey, name);
    director().getStore().flush();
}

// The name is passed only for a new center; resumed games leave it at its default.
void startGame(SaveSlot slot, SaveType type, bool isNew, const std::string& name = "") {
    director().getMusic().stop();
    director().runScene(LoadingLayer::scene(slot, type, isNew, name));
}

} // namespace

void CoverScene::init() {
    // Comes first because the volumes set below are read from these settings.
    GameSetting::load();
    street_ = addChild(makeRef<CoverStreet>(), kStreetZ);
    background_ = addSprite(*this, {.anchor = anchor::kBottomLeft});
    logo_ = addSprite(*this, {.image = "logo.png"});
    figure_ = addSprite(*this, {});
    addMask();
    addMenu();
    bottomStrip_ = addSprite(*this, {.image = "right.png", .z = kMenuZ});
    // These wait for the mask to fade; removeMask and showLogoCallback reveal them.
    for (Node* hidden : {logo_, figure_, bottomStrip_}) {
        hidden->setVisible(false);
    }
    showMenu(false);
    // Needs the sprites, the buttons and the cursor to exist already. It also has to be called
    // here: isLandscape_ starts as false, so in portrait update would see no change and never lay
    // the screen out.
    changeOrientation();
    handleTouches(kCursorTouches);
    scheduleUpdate();

    Music& music = director().getMusic();
    music.setMusicVolume(GameSetting::getBgmLevel());
    music.setEffectVolume(GameSetting::getSoundLevel());
    music.play("1.mp3");
}

void CoverScene::addMenu() {
    menu_ = addChild(Menu::create(), kMenuZ);
    // The order of these calls is the order on screen, since changeOrientation places the menu's
    // children from the top down.
    const auto add = [this](TAG tag, Msg caption, MenuItem::Callback action) {
        return addButton(*menu_, {.image = "menu_btn_off.png",
                                  .pressedImage = "cover_button_sel.png",
                                  .caption = LabelPlan{.text = caption, .size = 20, .at = {62, 21}},
                                  .pressedCaptionColor = kWhite,
                                  .tag = tag,
                                  .action = std::move(action)});
    };
    // Start is the first choice, and it gives changeOrientation a button to point at before any
    // touch.
    selectedButton_ = add(StartButton, Msg::Start,
                          [this](MenuItem&) { openDialog(CreateLayer<ResumeDialogLayer>()); });
    add(HighScoreButton, Msg::HighScore,
        [this](MenuItem&) { openDialog(CreateLayer<HighestScoreDialogLayer>()); });
    add(CreditsButton, Msg::Credits,
        [this](MenuItem&) { openDialog(CreateLayer<CreditDialogLayer>()); });
    // Added to the scene and not to the menu, whose children are all treated as buttons. This is
    // also why showMenu has to switch it separately.
    cursor_ = addChild(createCursorArrow(), kMenuZ);
}

void CoverScene::addMask() {
    Node* mask = addChild(GradientLayer::create(kWhite, kWhite));
    // Square, since the window may turn while it fades.
    mask->setContentSize({480, 480});
    mask->runAction(Action().fadeOut(1).call([this, mask] { removeMask(*mask); }));
}

void CoverScene::removeMask(Node& mask) {
    mask.removeFromParent();
    logo_->setScale(0.1f);
    logo_->setVisible(true);
    // Grows to full size in 0.2 seconds, dips to 0.9 and returns in 0.1 each, so the menu appears
    // 0.4 seconds after the mask has gone.
    logo_->runAction(Action().scaleTo(0.2f, 1).scaleTo(0.1f, 0.9f).scaleTo(0.1f, 1).call([this] {
        showLogoCallback();
    }));
}

void CoverScene::showLogoCallback() {
    // The middle frame is repeated at the end, so the loop swings 1, 2, 3, 2 and back to 1 without
    // a jump.
    const std::vector frames{getFigureFrame(1), getFigureFrame(2), getFigureFrame(3),
                             getFigureFrame(2)};
    // The sprite was made without an image, so it gets a frame before it is shown.
    figure_->setFrame(frames.front());
    figure_->runAction(Action().animate(frames, 0.3f).repeatForever());
    figure_->setVisible(true);
    bottomStrip_->setVisible(true);
    showMenu(true);
}

void CoverScene::update(float /*dt*/) {
    if (isLandscape_ != director().isLandscape()) {
        changeOrientation();
    }
}

void CoverScene::changeOrientation() {
    isLandscape_ = director().isLandscape();
    const Layout& layout = isLandscape_ ? kLandscape : kPortrait;
    background_->setImage(layout.background);
    street_->setPosition(layout.street);
    logo_->setPosition(ReversePointMake(layout.logo.x, layout.logo.y));
    figure_->setPosition(ReversePointMake(layout.figure.x, layout.figure.y));
    bottomStrip_->setPosition({Utils::winW() / 2, 12});

    // Heights grow upwards in the scene, so the step is subtracted: in portrait the three buttons
    // lie 310, 358 and 406 below the top edge.
    Point place = ReversePointMake(layout.firstButton.x, layout.firstButton.y);
    for (Node* button : menu_->getChildren()) {
        button->setPosition(place);
        place.y -= layout.buttonStep;
    }
    // The buttons have just moved, and the cursor does not follow them by itself.
    pointAt(*selectedButton_);
}

void CoverScene::pointAt(const Node& button) {
    selectedButton_ = &button;
    cursor_->setPosition(button.getPosition() + kCursorFromButton);
}

// Only moves the cursor; opening a dialog is left to the buttons' own callbacks.
bool CoverScene::touchBegan(const Touch& touch) {
    updateCursorPosition(touch.location);
    return true;
}

void CoverScene::touchMoved(const Touch& touch) {
    updateCursorPosition(touch.location);
}

// A finger between the buttons leaves the cursor at the last one touched.
void CoverScene::updateCursorPosition(Point inScene) {
    for (const Node* button : menu_->getChildren()) {
        if (button->containsScenePoint(inScene)) {
            pointAt(*button);
        }
    }
}

void CoverScene::showMenu(bool isShown) {
    menu_->setVisible(isShown);
    cursor_->setVisible(isShown);
}

void CoverScene::openDialog(DialogLayer* dialog) {
    showMenu(false);
    dialog->setDelegate(this);
    addChild(dialog, DialogLayer::kZOrder, DialogLayer::kTag);
}

// Other tags are ignored, so a dialog's remaining buttons leave it open as far as this scene is
// concerned.
void CoverScene::dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) {
    if (tag == DialogLayer::CONFIRM || tag == DialogLayer::BACK) {
        dialog->dismissDialog();
        showMenu(true);
    }
}

void CoverScene::resumeDialogLayerAutoSaveCallback(ResumeDialogLayer* /*dialog*/, SaveSlot slot) {
    startGame(slot, SaveType::Automatic, false);
}

void CoverScene::resumeDialogLayerSaveCallback(ResumeDialogLayer* dialog, SaveSlot slot,
                                               bool isNew) {
    // A used slot goes straight to loading. A new one needs a name first, so the naming dialog
    // replaces this one and carries the slot along until namedCenterCallback reads it back.
    if (!isNew) {
        startGame(slot, SaveType::Manual, false);
        return;
    }
    dialog->dismissDialog();
    openDialog(CreateLayer<NamingDialogLayer>(slot, loadLastName()));
}

void CoverScene::namedCenterCallback(NamingDialogLayer* dialog, const std::string& name) {
    // Stored before the scene changes, so the name is offered the next time a center is named.
    saveLastName(name);
    startGame(dialog->getSlot(), SaveType::Manual, true, name);
}

void CoverScene::namedCenterCancelCallback(NamingDialogLayer* /*dialog*/) {
    // The cursor stays away until the next dialog closes.
    menu_->setVisible(true);
}

} // namespace kelvaro
