/*
 * Builds the parts of the display and carries values and presses between them and the delegate.
 * Most setters forward to a single part, which shows the value. Each update runs the countdowns,
 * notices a turned window and copies the badge and flash flags to the screen. The menu bar, the
 * countdowns and the right button appear and disappear together, while the bars for development
 * and investment can be shown only when the menu bar is closed.
 */
#include "shell/hud/menu_layer.h"

#include "data/language.h"
#include "engine/director.h"
#include "model/animation.h"
#include "shell/hud/countdown.h"
#include "shell/hud/info_bar.h"
#include "shell/hud/menu_bar.h"
#include "shell/hud/toasts.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/cursor_arrow.h"

namespace kelvaro {
namespace {

struct Layout {
    Point menuButton;
    Point feverBar;
    /// The upper of the two places for the development and investment bars.
    Point progressBar;
};

constexpr Layout kPortrait{.menuButton = {280, 17}, .feverBar = {0, 50}, .progressBar = {0, 375}};
constexpr Layout kLandscape{.menuButton = {440, 17}, .feverBar = {80, 0}, .progressBar = {0, 265}};
constexpr Point kRightButtonAt{40, 17};
constexpr Point kOneBarUp{0, InfoBar::kHeight};
constexpr Point kCountdownFromItem{124.5f, -39};
constexpr Point kFeverNameAt{288, 11};
constexpr Point kProgressNameAt{60, 11};

constexpr HudButton::Look getButtonLook(Color pressedColor) {
    return {.image = "b_menu_btn_off.png",
            .pressedImage = "b_menu_btn_on.png",
            .captionAt = {40, 17},
            .captionWidth = 70,
            .pressedColor = pressedColor};
}

} // namespace

// Parts are created before the calls at the end, which use nearly all of them: hideMenuBar, for
// one, needs the menu bar, both buttons, the info bars and the countdowns.
void MenuLayer::init() {
    topBar_ = addChild(makeRef<TopBar>());
    toastLayer_ = addChild(makeRef<Toasts>());
    showInfoBar();
    // Both countdowns hang under one node, so that a single call hides them with the menu bar and
    // leaves their own visibility alone.
    processLayer_ = addChild(Node::create());
    development_ = processLayer_->addChild(makeRef<Countdown>(), 0, DevelopWidget);
    investment_ = processLayer_->addChild(makeRef<Countdown>(), 0, InvestWidget);
    addButtons();
    menuBar_ = addChild(makeRef<MenuBar>(*this, [this](TAG tag) {
        // The delegate is looked up at the time of the press, so it can be set after init; without
        // one the press is dropped.
        if (delegate_) {
            delegate_->menuLayerItemSelectCallback(this, tag);
        }
    }));

    setRightText(Language::load(Msg::SaveButton));
    hideMenuBar();
    // Needed here because update lays out only on a change, and `isLandscape_` starts as false: a
    // portrait window would otherwise never be laid out.
    changeOrientation();
    handleTouches(kCursorTouches);
    scheduleUpdate();
}

void MenuLayer::showInfoBar() {
    const auto addBar = [this](TAG tag, const Ref<Sprite>& fill, Point nameAt) {
        return addChild(makeRef<InfoBar>(fill, nameAt), 0, tag);
    };
    feverBar_ = addBar(FeverBar, Sprite::create("fever_bar_pixel.png"), kFeverNameAt);
    developBar_ =
        addBar(DevelopBar, Sprite::create("menu.png", {626, 293, 1, 11}), kProgressNameAt);
    investBar_ = addBar(InvestBar, Sprite::create("menu.png", {626, 305, 1, 11}), kProgressNameAt);
    developBar_->setVisible(false);
    investBar_->setVisible(false);

    feverFlashSprite_ = feverBar_->addChild(Sprite::create());
    feverFlashSprite_->setPosition(kFeverNameAt);
    feverFlashSprite_->setVisible(false);
    feverFlashSprite_->runAction(
        Animation::getAnimation("fever_flash.png", {54, 18}, {.row = 1, .col = 4}, 0, 4));

    bottomBar_ = addChild(Sprite::create("bottom_menu_bg.png"), 0, BottomBar);
    bottomBar_->setAnchor(anchor::kBottomLeft);
}

void MenuLayer::addButtons() {
    Menu* buttons = addChild(Menu::create());
    const auto pressMenu = [this](MenuItem&) { hideMenuCallback(); };
    const auto pressRight = [this](MenuItem&) {
        if (delegate_) {
            delegate_->menuLayerRightButtonSelectCallback(this, RightButton);
        }
    };
    menuButton_ =
        buttons->addChild(makeRef<HudButton>(getButtonLook(kHudText), pressMenu), 0, MenuButton);
    rightButton =
        buttons->addChild(makeRef<HudButton>(getButtonLook(kWhite), pressRight), 0, RightButton);
    // This button has the same place in both orientations; the menu button gets its own from
    // changeOrientation.
    rightButton->setPosition(kRightButtonAt);
}

void MenuLayer::update(float dt) {
    if (timersRunning) {
        advanceCountdowns(dt);
    }
    // The orientation is polled and compared with the one last laid out.
    if (isLandscape_ != director().isLandscape()) {
        changeOrientation();
    }
    menuBar_->showBadges();
    feverFlashSprite_->setVisible(feverFlash);
}

void MenuLayer::advanceCountdowns(float dt) {
    // The call to advance must stay on the left of the test, or the countdown would stand still
    // while there is no delegate.
    if (development_->advance(dt) && delegate_) {
        delegate_->menuLayerDevelopingCompletedCallback(this);
    }
    if (investment_->advance(dt) && delegate_) {
        delegate_->menuLayerInvestingCompletedCallback(this);
    }
}

void MenuLayer::changeOrientation() {
    isLandscape_ = director().isLandscape();
    const Layout& layout = isLandscape_ ? kLandscape : kPortrait;
    topBar_->layOut(isLandscape_);
    bottomBar_->setVisible(!isLandscape_);
    menuButton_->setPosition(layout.menuButton);
    feverBar_->setPosition(layout.feverBar);
    // Toasts begin one bar above the fever bar, in portrait at 50 + 22 = 72.
    toastLayer_->setPosition(layout.feverBar + kOneBarUp);
    developBar_->setPosition(layout.progressBar);
    // Reads the position just given to the development bar, so it has to follow that line.
    placeInvestBar();

    // The menu bar is laid out first, because the countdowns take their places from its items. In
    // portrait with Develop on offer, its countdown lands at 0.5 + 124.5 = 125 and 363 - 39 = 324.
    menuBar_->layOut();
    development_->setPosition(menuBar_->getItemPosition(Develop) + kCountdownFromItem);
    investment_->setPosition(menuBar_->getItemPosition(Invest) + kCountdownFromItem);
}

void MenuLayer::placeInvestBar() {
    const Point upper = developBar_->getPosition();
    // The investment bar takes the upper place unless a development is running: in portrait it
    // stands at 375 alone and at 353 below the other. The running countdown decides, not whether
    // the development bar is visible.
    investBar_->setPosition(isDeveloping() ? upper - kOneBarUp : upper);
}

void MenuLayer::showMenuBar() {
    menuBar_->open();
    setMenuTextToBack();
    // Each opening puts the save caption back, replacing what setRightText wrote before.
    setRightText(Language::load(Msg::SaveButton));
    rightButton->setVisible(true);
    processLayer_->setVisible(true);
    // This stops only the animation; update still shows or hides the flash by its flag.
    feverFlashSprite_->setPaused(true);
    updateButtonsText();
}

void MenuLayer::hideMenuBar(bool resumeFlash) {
    menuBar_->close();
    resetMenuText();
    rightButton->setVisible(false);
    processLayer_->setVisible(false);
    // With false the flash stays paused until a later call resumes it.
    if (resumeFlash) {
        feverFlashSprite_->setPaused(false);
    }
    updateButtonsText();
}

bool MenuLayer::isShowMenuBar() const {
    return menuBar_->isOpen();
}

void MenuLayer::hideMenuCallback() {
    // A sub-menu left open in a hidden bar must not use up the press.
    const bool wasSubMenuOpen = menuBar_->isSubMenuOpen();
    menuBar_->closeSubMenu();
    if (!isShowMenuBar()) {
        showMenuBar();
    } else if (!wasSubMenuOpen) {
        hideMenuBar();
    }
    if (delegate_) {
        delegate_->menuLayerMenuButtonSelectCallback(this, MenuButton);
    }
}

// Runs at each opening and closing of the menu bar, and resets the countdown titles as well as the
// names on the bars.
void MenuLayer::updateButtonsText() {
    feverBar_->setName(Language::load(Msg::Fever));
    developBar_->setName(Language::load(Msg::Developing));
    investBar_->setName(Language::load(Msg::Investing));
    development_->setTitle(Language::load(Msg::Developing));
    investment_->setTitle(Language::load(Msg::Investing));
}

void MenuLayer::resetMenuText() {
    menuButton_->setCaption(Language::load(Msg::Menu));
}

void MenuLayer::setMenuTextToBack() {
    menuButton_->setCaption(Language::load(Msg::Back));
}

void MenuLayer::setRightText(std::string_view text) {
    rightButton->setCaption(text);
}

void MenuLayer::setMoneyLabelText(std::string_view text) {
    topBar_->setMoney(text);
}

void MenuLayer::setTimeLabelText(std::string_view text) {
    topBar_->setDate(text);
}

void MenuLayer::setClock(int day) {
    topBar_->setDay(day);
}

void MenuLayer::setSeasonIcon(GameTime::Season season) {
    topBar_->setSeason(season);
}

void MenuLayer::setInfoBarFeverProcess(int percent) {
    feverBar_->setPercent(percent);
}

void MenuLayer::setInfoBarDevelopProcess(int percent) {
    developBar_->setPercent(percent);
}

void MenuLayer::setInfoBarInvestProcess(int percent) {
    investBar_->setPercent(percent);
}

void MenuLayer::setInfoBarContent(std::string_view text) {
    // The short text has its place on the fever bar; the other two bars get none.
    feverBar_->setInfo(text);
}

// The open menu bar lies across these two, and has countdowns of its own.
void MenuLayer::showDevelopBar(bool visible) {
    // The menu bar is looked at only during this call, so it has to be repeated after the bar
    // opens or closes.
    developBar_->setVisible(visible && !isShowMenuBar());
    placeInvestBar();
}

void MenuLayer::showInvestBar(bool visible) {
    investBar_->setVisible(visible && !isShowMenuBar());
    placeInvestBar();
}

// Starting a countdown does not move the investment bar; that happens at the next showDevelopBar,
// showInvestBar or changeOrientation.
void MenuLayer::showDevelopingProcess(std::string_view title, int percent, float seconds) {
    development_->start(title, percent, seconds);
}

void MenuLayer::showInvestingProcess(std::string_view title, int percent, float seconds) {
    investment_->start(title, percent, seconds);
}

bool MenuLayer::isDeveloping() const {
    return development_->isRunning();
}

bool MenuLayer::isInvesting() const {
    return investment_->isRunning();
}

int MenuLayer::getDevelopingProcess() const {
    return development_->getPercent();
}

int MenuLayer::getInvestingProcess() const {
    return investment_->getPercent();
}

void MenuLayer::addTextMessage(std::string_view text) {
    toastLayer_->post(text);
}

bool MenuLayer::touchBegan(const Touch& touch) {
    // The arrow jumps to the item as soon as the finger goes down, before it moves.
    menuBar_->updateCursorPosition(touch.location);
    return true;
}

void MenuLayer::touchMoved(const Touch& touch) {
    menuBar_->updateCursorPosition(touch.location);
}

} // namespace kelvaro
