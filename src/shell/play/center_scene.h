#pragma once

#include "dialogs/construction/delegates.h"
#include "dialogs/people/delegates.h"
#include "engine/scene/gradient_layer.h"
#include "model/people/staff.h"
#include "model/world/game_world.h"
#include "shell/hud/menu_layer.h"
#include "shell/kit/message_dialog_layer.h"
#include "shell/kit/result_dialog_layer.h"
#include "shell/play/scroll_layer.h"

#include <string>

namespace kelvaro {

class BuildPreview;
class FeverRibbon;

/// The play screen: one running game under the sky and the heads-up display. It answers the model,
/// the display and every dialog. Its own files lie beside this one; the handlers of a feature lie
/// with that feature's dialogs, in `dialogs/*/handlers/`.
class CenterScene : public GradientLayer,
                    public GameCenterDelegate,
                    public GameCenterGridMenuDelegate,
                    public GameTimeDelegate,
                    public GameWorldDelegate,
                    public EventManagerDelegate,
                    public AIManagerDelegate,
                    public StaffDelegate,
                    public MenuLayerDelegate,
                    public LevelStaffDialogLayerDelegate,
                    public StaffListDialogLayerDelegate,
                    public ChangeJobDialogLayerDelegate,
                    public BuildDialogLayerDelegate,
                    public RemoveConflictDialogLayerDelegate,
                    public ArcadeLevelUpDialogLayerDelegate,
                    public DevelopDialogLayerDelegate,
                    public InvestListDialogLayerDelegate,
                    public UpgradeCenterDialogLayerDelegate {
public:
    /// Starts a game called `name`, or opens the save. Empty when that cannot be read.
    static Ref<Scene> scene(SaveSlot slot, SaveType type, bool isNew, const std::string& name);

    CenterScene();
    bool init(SaveSlot slot, SaveType type, bool isNew, const std::string& name);
    /// The tick.
    void update(float dt) override;

    /// Whether the model runs.
    bool getIsUpdate() const { return isUpdate_; }
    bool hasOpenDialog() const { return getChildByTag(DialogLayer::kTag) != nullptr; }

    GameWorld* gameWorld = nullptr;
    MenuLayer* menuLayer = nullptr;
    ScrollLayer* scrollLayer = nullptr;

private:
    /// Whether a card stops the game and takes the menu away.
    enum class Pausing { No, Yes };

    GameCenter& getCenter() const { return *gameWorld->gameCenter; }
    AIManager& getPeople() const { return *gameWorld->aiManager; }
    Progression& getProgression() const { return *gameWorld->progression; }
    /// The goals of the next star level; null at the top.
    const UpgradeDBValue* findNextUpgrade() const;

    // center_scene.cpp
    static Ref<GameWorld> openWorld(SaveSlot slot, SaveType type, bool isNew,
                                    const std::string& name);
    void addView(GameWorld* world);
    void addMenuLayer();
    void becomeDelegate();
    void loadOpenedItems();
    /// Fits the view to the window's orientation and the center's size.
    void changeOrientation();
    void placeWorld();
    /// Copies the money, the calendar, the gauges and the registry's badges to the display.
    void showStatus();
    void fadeNight();
    void showIntroduction();
    void pauseScene();
    void resumeScene();
    void setModelPaused(bool paused);

    // saving.cpp
    void saveGame();
    void autoSave();
    bool writeSave(SaveType type);
    void saveStaffAttributes();

    // dialog_stack.cpp
    /// Puts a dialog on top, with this screen as its delegate, and takes the menu away.
    void showDialog(DialogLayer* dialog);
    /// Cards that are shown in one go are read last to first.
    MessageDialogLayer* showMessageDialog(const Text& title, const Text& text,
                                          Pausing pausing = Pausing::Yes,
                                          FollowUp followUp = FollowUp::None);
    /// A card with the usual title.
    MessageDialogLayer* showNotice(const Text& text, Pausing pausing = Pausing::Yes,
                                   FollowUp followUp = FollowUp::None);
    /// An empty result card with the usual title. It does not pause.
    ResultDialogLayer* showResultDialog();
    void dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) override;
    void confirmDialog(DialogLayer& dialog);
    void leaveDialog(DialogLayer& dialog);
    /// Closes the dialog, and shows the one beneath it again, or else build mode's controls.
    /// Returns whether there is neither.
    bool closeDialog(DialogLayer& dialog);
    void runFollowUp(FollowUp followUp);
    void payRescueMoney();
    void returnToMenuBar();
    void returnToTitle();

    // menu_actions.cpp
    void menuLayerMenuButtonSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) override;
    void menuLayerRightButtonSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) override;
    void menuLayerItemSelectCallback(MenuLayer* layer, MenuLayer::TAG tag) override;
    /// The first time, shows the cards in reading order and follows up on the last; later, at once.
    void explainFirstUse(std::uint8_t& isExplained, std::initializer_list<Msg> cards,
                         FollowUp followUp);
    void clearManageBadge(std::uint8_t& badge);
    void openUpgradeUnlessAtTop();
    void askToReturnToTitle();

    // calendar.cpp
    void dayChangedCallback(int oldDay, int newDay) override;
    void weekChangedCallback(int oldWeek, int newWeek) override;
    void monthChangedCallback(int oldMonth, int newMonth) override;
    void yearChangedCallback(int oldYear, int newYear) override;
    void eventLaunchCallback(Counted* sender, Event* event) override;
    void showPendingMessages();
    void drainFever();
    void settleMonth();
    void endGame(int newYear);

    // model_events.cpp
    void feverFullCallback() override;
    void feverNotFullCallback() override;
    void setFeverMode(bool isFever);
    void centerLevelUpdatedCallback(int level) override;
    void centerMoneyLowerOrEqualZeroCallback() override;
    void centerGameFirstNeedRepairCallback(Game* game) override;
    void centerGameCanLevelUpCallback(Game* game) override;
    void centerGameFormComboCallback(GameCombo* combo) override;
    /// Adds a combo or a recipe to its book, in this game and in all to come.
    void addToBook(ItemType type, int id);
    void gameWorldLayerTouchEnded() override;
    void menuGridSelected1Callback(CenterGrid* cell) override;
    void getFirstClientCallback(Client* client) override;
    void specialClientComeCallback(int clientId) override;

    // fan_rewards.cpp
    void getNewFansCallback(Client* fan) override;
    void bringFanRewardClient(const Client& fan);
    void openFanRewardGame(const Client& fan);
    void payFanRewardMoney(const Client& fan);
    /// Refreshes the fans goal, and arms the notices of 50 and 100 fans.
    void countFans();

    // dialogs/people/handlers/hiring.cpp
    void openHireStaff();
    void staffEmployedCallback(Staff* staff, LevelInfo* floors,
                               LevelStaffDialogLayer* dialog) override;
    void staffDismissedCallback(Staff* staff) override;

    // dialogs/people/handlers/careers.cpp
    void openChangeJobs();
    void selectedLevelStaffCallback(DialogLayer* list, Staff* manager) override;
    void changeJobDialogLayerChangeJobCallback(ChangeJobDialogLayer* grid, Staff* staff,
                                               const PostDBValue* post, int level) override;
    void staffLevelUp(Staff* staff, const PostDBValue* post, bool applied) override;

    // dialogs/people/handlers/pages.cpp
    void personSelected(Person* person) override;
    void showMonthlyDialog(int sales, int expenses, int profit);
    void openClientList();
    void openChart();
    void openSettings();
    void openHelp();
    void openHighScores();

    // dialogs/construction/handlers/build_mode.cpp
    void openBuild();
    void buildDialogLayerBuildArcadeCallback(DialogLayer* catalog, CenterObject* object) override;
    void menuGridSelected2Callback(CenterGrid* cell) override;
    void removeObjectCallback(DialogLayer* chooser, CenterObject* object,
                              GameCenter::RemoveChoice which) override;
    /// The back button, the button that turns a stair, and panning.
    void showBuildControls();
    void setDisplayGameForBuild(const CenterGrid& cell);
    void removeDisplayGameForBuild();
    void turnStair();
    void leaveBuildMode();
    void buildOn(const CenterGrid& cell);
    /// What to tell the player when the money is short or the floor has its fill of stairs.
    std::optional<Text> findObjectionToBuilding(int row) const;
    /// All that a new object brings: badges, goals, fever, a special visitor, a hint.
    void recordBuilt(const CenterObject& object);
    void removeFrom(const CenterGrid& cell);
    void pickMachineUp(const CenterGrid& cell);
    void putMachineDown(const CenterGrid& cell);
    void chargeForBuildAction();

    // dialogs/construction/handlers/machines.cpp
    /// Opens its level-up when one is due, or else its card.
    void inspectMachine(Game& machine);
    void openArcadeLevelUpInfo(Game* machine);
    void selectedGameLevelUpCallback(DialogLayer* dialog, Game* game) override;
    void openMachineList();
    void openComboBook();

    // dialogs/construction/handlers/development.cpp
    void openDevelop();
    void developGameCallback(const GameFormula::Team& team, Game* source) override;
    /// Picks up the development that the registry says is running.
    void resumeDevelopment();
    void menuLayerDevelopingCompletedCallback(MenuLayer* layer) override;
    void openRecipeBook();

    // dialogs/construction/handlers/investments.cpp
    void openInvest();
    void selectedInvestmentCallback(DialogLayer* list, Investment* investment) override;
    void resumeInvestment();
    void menuLayerInvestingCompletedCallback(MenuLayer* layer) override;
    void investOpenedClient(const Investment* investment);

    // dialogs/construction/handlers/stars.cpp
    void openUpgrade();
    void upgradeButtonSelectedCallback(DialogLayer* page) override;
    /// Forgets the goals that were met, and ticks those of the next star that are met already.
    void checkGoalsAfresh();
    void openCenterSummary();

    GradientLayer* nightOverlay_ = nullptr;
    FeverRibbon* feverRibbon_ = nullptr;
    OpenedItems openedItems_;
    bool isUpdate_ = true;
    bool isLandscape_ = false;
    bool pausedByMenu_ = false;
    /// What the display shows, so that a tick formats no text in vain.
    std::optional<int> shownMoney_;
    std::optional<int> shownDayCount_;

    // Build mode.
    Ref<CenterObject> placingObject_;
    Ref<Game> movingGame_;
    BuildPreview* buildPreview_ = nullptr;

    /// Kept after its end, until its visitors have come.
    Ref<Investment> runningInvestment_;

    // What is still to be told. None of it is saved.
    bool unreachableHintPending_ = false;
    bool bridgeMessagePending_ = false;
    bool fans50MessagePending_ = false;
    bool fans100MessagePending_ = false;
    bool specialClientMessagePending_ = false;
    bool rescueArmed_ = false;
    bool rescueMessageShown_ = false;
    bool isShowFeverMsg_ = false;
    bool isAutoSaveFailureTold_ = false;
};

} // namespace kelvaro
