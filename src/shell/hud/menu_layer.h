#pragma once

#include "engine/scene/layer.h"
#include "model/world/game_time.h"
#include "shell/hud/hud_button.h"

#include <array>
#include <string_view>

namespace kelvaro {

class Countdown;
class InfoBar;
class MenuBar;
class MenuLayerDelegate;
class Toasts;
class TopBar;

/// The heads-up display of the play screen. It never reads the model: the play screen writes its
/// flags and values, every tick if it likes, and decides what a press does.
class MenuLayer : public Layer {
public:
    enum TAG {
        MenuButton = 2,
        RightButton = 3,
        Build = 4,
        Develop = 5,
        Manage = 6,
        Invest = 7,
        Info = 8,
        System = 9,
        HireStaff = 10,
        ChangeJobs = 11,
        ComboBook = 12,
        ClientList = 13,
        MachineList = 14,
        UpgradeCenter = 15,
        CenterSummary = 16,
        YearlyChart = 17,
        RecipeBook = 18,
        Save = 19,
        Settings = 20,
        Help = 21,
        HighScores = 22,
        BackToTitle = 23,
        FeverBar = 24,
        DevelopWidget = 25,
        DevelopBar = 26,
        InvestWidget = 27,
        InvestBar = 28,
        BottomBar = 32,
        DateLabel = 34,
        MoneyLabel = 35,
    };

    /// Indexes `newBadges`.
    enum Badge {
        BuildBadge,
        DevelopBadge,
        ManageBadge,
        HireStaffBadge,
        ChangeJobsBadge,
        UpgradeBadge,
        InvestBadge,
        InfoBadge,
        SystemBadge,
        BadgeCount,
    };

    HudButton* rightButton = nullptr;
    /// The countdowns advance only while it is set.
    bool timersRunning = false;
    /// These three take effect at the next `changeOrientation`.
    bool showDevelopItem = false;
    bool showInvestItem = false;
    bool showUpgradeItem = false;
    bool feverFlash = false;
    std::array<bool, BadgeCount> newBadges{};

    /// The menu bar starts hidden, with no sub-menu open.
    void init();
    void setDelegate(MenuLayerDelegate* delegate) { delegate_ = delegate; }
    void update(float dt) override;
    /// Places everything for the window's orientation and the optional menu items.
    void changeOrientation();

    void showMenuBar();
    /// An open sub-menu stays open, and comes back with the bar.
    void hideMenuBar(bool resumeFlash = true);
    bool isShowMenuBar() const;
    /// The menu button's press: closes the open sub-menu, or else opens or closes the menu bar.
    void hideMenuCallback();

    void showMenuButton() { menuButton_->setVisible(true); }
    void hideMenuButton() { menuButton_->setVisible(false); }
    void resetMenuText();
    void setMenuTextToBack();
    void setRightText(std::string_view text);

    void setMoneyLabelText(std::string_view text);
    void setTimeLabelText(std::string_view text);
    /// The day of the week, 1 to 8.
    void setClock(int day);
    void setSeasonIcon(GameTime::Season season);

    void setInfoBarFeverProcess(int percent);
    void setInfoBarDevelopProcess(int percent);
    void setInfoBarInvestProcess(int percent);
    void setInfoBarContent(std::string_view text);
    void showDevelopBar(bool visible);
    void showInvestBar(bool visible);

    /// Starts a countdown of `seconds`, of which `percent` is done. Ignored while one runs.
    void showDevelopingProcess(std::string_view title, int percent, float seconds);
    void showInvestingProcess(std::string_view title, int percent, float seconds);
    bool isDeveloping() const;
    bool isInvesting() const;
    /// Whole percent; 0 when no countdown runs.
    int getDevelopingProcess() const;
    int getInvestingProcess() const;

    /// Shows a toast for three seconds, paused or not.
    void addTextMessage(std::string_view text);

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void showInfoBar();
    void addButtons();
    void placeInvestBar();
    void advanceCountdowns(float dt);
    /// The language may have changed while the menu bar was hidden behind a dialog.
    void updateButtonsText();

    MenuLayerDelegate* delegate_ = nullptr;
    TopBar* topBar_ = nullptr;
    Toasts* toastLayer_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    HudButton* menuButton_ = nullptr;
    Node* processLayer_ = nullptr;
    Countdown* development_ = nullptr;
    Countdown* investment_ = nullptr;
    InfoBar* feverBar_ = nullptr;
    InfoBar* developBar_ = nullptr;
    InfoBar* investBar_ = nullptr;
    Node* feverFlashSprite_ = nullptr;
    Node* bottomBar_ = nullptr;
    bool isLandscape_ = false;
};

class MenuLayerDelegate {
public:
    /// After the press has closed the open sub-menu, or opened or closed the menu bar.
    virtual void menuLayerMenuButtonSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) = 0;
    virtual void menuLayerRightButtonSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) = 0;
    /// Any item but the three that open a sub-menu.
    virtual void menuLayerItemSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) = 0;
    virtual void menuLayerDevelopingCompletedCallback(MenuLayer* layer) = 0;
    virtual void menuLayerInvestingCompletedCallback(MenuLayer* layer) = 0;

protected:
    ~MenuLayerDelegate() = default;
};

} // namespace kelvaro
