/*
 * Builds the play screen around one game world and keeps the two in step. Opening it loads or
 * creates the world, lays the sky, view, ribbon and menu around it, and registers the screen as
 * the model's delegate before the first tick. From then on each tick fits the view to the window,
 * advances the world and the night unless paused, and copies the model's state to the display.
 * Pausing goes through a single switch that also halts what does not run from the tick, such as
 * timers, touch and the actions of doors and people.
 */
#include "shell/play/center_scene.h"

#include "data/game_setting.h"
#include "engine/director.h"
#include "shell/play/fever_ribbon.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelvaro {
namespace {

// Above the night, the world and the ribbon, which are added without a z of their own, yet below
// the dialogs.
constexpr int kMenuLayerZ = 100;
/// Of 255, in each tick.
constexpr int kNightFadeStep = 3;
/// The first entries of both books are always there.
constexpr int kFirstBookEntries = 6;

/// How far the view pans up and down, and where the world's origin lies below its centre.
struct ViewHeight {
    float height;
    float offset;
};

// The view for one span of open rows; both row numbers must match exactly.
struct ViewExtent {
    int topRow;
    int bottomRow;
    ViewHeight portrait;
    ViewHeight landscape;
};

constexpr std::array<ViewExtent, 4> kViewExtents{{
    {5, 2, {400, -200}, {400, -140}},
    {7, 2, {496, -296}, {496, -250}},
    {9, 2, {640, -296}, {700, -296}},
    {9, 0, {740, -210}, {800, -296}},
}};

// A center with top row 7 and bottom row 2 gets height 496 and offset -250 in landscape, or -296
// in portrait. A span that is not in the table gets the first entry's portrait values in either
// orientation.
ViewHeight getContentViewHeight(const GameCenter& center, bool isLandscape) {
    for (const ViewExtent& extent : kViewExtents) {
        if (extent.topRow == center.topRow && extent.bottomRow == center.bottomRow) {
            return isLandscape ? extent.landscape : extent.portrait;
        }
    }
    return {400, -200};
}

// The building and two cells of street on either side.
float getContentViewWidth(const GameCenter& center) {
    return static_cast<float>(center.centerWidth + 4) * kCellSize;
}

} // namespace

Ref<Scene> CenterScene::scene(SaveSlot slot, SaveType type, bool isNew, const std::string& name) {
    return CreateScene<CenterScene>(slot, type, isNew, name);
}

CenterScene::CenterScene() : GradientLayer({122, 228, 255}, kWhite) {}

// The order matters. The world is opened before anything is added, so a save that cannot be read
// leaves the screen untouched and returns false. The overlay, the scroll layer, the ribbon and the
// menu must all exist before changeOrientation() and resumeScene(), which use them without a null
// check.
bool CenterScene::init(SaveSlot slot, SaveType type, bool isNew, const std::string& name) {
    const Ref<GameWorld> world = openWorld(slot, type, isNew, name);
    if (!world) {
        return false;
    }
    nightOverlay_ = addChild(GradientLayer::create({35, 31, 54}, {63, 36, 119}));
    // The world carries the darkness, so a game opened at night does not start in daylight.
    nightOverlay_->setOpacity(static_cast<std::uint8_t>(world->nightOverlayOpacity));
    addView(world);
    feverRibbon_ = addChild(FeverRibbon::create());
    addMenuLayer();
    becomeDelegate();
    loadOpenedItems();
    resumeDevelopment();
    resumeInvestment();

    director().getMusic().setMusicVolume(GameSetting::getBgmLevel());
    director().getMusic().setEffectVolume(GameSetting::getSoundLevel());
    setFeverMode(getPeople().getFeverMode());

    changeOrientation();
    resumeScene();
    scheduleUpdate(director().getFrameInterval());
    // A tick of no length fills the display before the first scheduled one, and puts up the
    // introduction if it has not been shown.
    update(0);
    return true;
}

// Returns null only for a save that does not load; init() then fails.
Ref<GameWorld> CenterScene::openWorld(SaveSlot slot, SaveType type, bool isNew,
                                      const std::string& name) {
    if (!isNew) {
        // Never a new game in its place: its first day would overwrite the automatic save.
        const LoadResult save = GameWorld::load(slot, type);
        return save.status == LoadStatus::Loaded ? GameWorld::create(*save.record) : nullptr;
    }
    Ref<GameWorld> world = GameWorld::create(slot);
    world->gameCenter->setName(name);
    Progression& registry = *world->progression;
    registry.hasNewBuild = registry.hasNewManage = registry.hasNewHireStaff = true;
    registry.hasNewChangeJob = registry.hasNewUpgrade = registry.hasNewInvest = true;
    return world;
}

void CenterScene::addView(GameWorld* world) {
    // Set before placeWorld(), because getCenter() reaches the center through this pointer.
    gameWorld = world;
    scrollLayer = addChild(CreateLayer<ScrollLayer>());
    scrollLayer->setContainer(world);
    scrollLayer->setZoomMaxScale(2.5f);
    scrollLayer->setZoomMinScale(0.8f);
    placeWorld();
}

void CenterScene::placeWorld() {
    // The building stands in the middle of the window as it is now, and is panned around that.
    const float middle = scrollLayer->getContentSize().center().x;
    const float gridWidth = static_cast<float>(getCenter().cols) * kCellSize;
    // Half the grid less half a cell: with 10 columns, the center's origin lies four and a half
    // cells left of the middle.
    getCenter().setPosition({middle - (gridWidth - kCellSize) / 2, 0});
    gameWorld->ground->setPosition({-128, -32});
    // The zero height is provisional: changeOrientation() keeps this x and puts in the y that
    // suits the rows.
    scrollLayer->setContentOffset({-middle, 0});
}

void CenterScene::addMenuLayer() {
    menuLayer = addChild(CreateLayer<MenuLayer>(), kMenuLayerZ);
    menuLayer->setDelegate(this);
}

// Runs before the first tick, so that the callbacks of that tick already reach this screen.
void CenterScene::becomeDelegate() {
    gameWorld->setDelegate(this);
    gameWorld->gameTime->setDelegate(this);
    gameWorld->eventManager->setDelegate(this);
    getCenter().setGameCenterDelegate(this);
    getCenter().setGridMenuDelegate(this);
    getPeople().setDelegate(this);
    getPeople().setPersonsDelegate(this);
}

void CenterScene::loadOpenedItems() {
    // Loaded first, since the assignment replaces the whole collection and would lose entries
    // added before it.
    openedItems_ = Utils::loadOpenedItem();
    for (int id = 1; id <= kFirstBookEntries; ++id) {
        Utils::addOpenedItem(openedItems_, ItemType::Combo, id);
        Utils::addOpenedItem(openedItems_, ItemType::Recipe, id);
    }
}

const UpgradeDBValue* CenterScene::findNextUpgrade() const {
    const int stars = getCenter().getStarLevel();
    // At 3 stars this looks up entry 4. Callers must be ready for null.
    return stars < GameCenter::kTopStarLevel ? DBHelper::findDBData<UpgradeDBValue>(stars + 1)
                                             : nullptr;
}

// The window and the display are looked after even while the model is paused, so turning the
// device or spending money in a dialog shows at once.
void CenterScene::update(float dt) {
    if (isLandscape_ != director().isLandscape()) {
        changeOrientation();
    }
    if (isUpdate_) {
        gameWorld->update(dt);
        fadeNight();
    }
    showStatus();
    if (!getProgression().isIntroShown) {
        showIntroduction();
    }
}

void CenterScene::changeOrientation() {
    isLandscape_ = director().isLandscape();
    setContentSize(director().getWindowSize());
    nightOverlay_->setContentSize(director().getWindowSize());
    feverRibbon_->place();

    const ViewHeight view = getContentViewHeight(getCenter(), isLandscape_);
    scrollLayer->setScrollSize({getContentViewWidth(getCenter()), view.height});
    // Only the height is set anew; the player's sideways panning survives a turn of the window.
    scrollLayer->setContentOffset({scrollLayer->getContentOffset().x, view.offset});
}

void CenterScene::showStatus() {
    const GameTime& calendar = *gameWorld->gameTime;
    // Both remembered values start out empty, which equals no number, so the first call always
    // writes the texts.
    if (shownDayCount_ != calendar.getDayCount()) {
        shownDayCount_ = calendar.getDayCount();
        menuLayer->setTimeLabelText(calendar.getTimeText());
        menuLayer->setSeasonIcon(calendar.getSeason());
        menuLayer->setClock(calendar.getDay());
    }
    if (shownMoney_ != getCenter().getMoney()) {
        shownMoney_ = getCenter().getMoney();
        menuLayer->setMoneyLabelText(Utils::getFormatMoneyStr(getCenter().getMoney()));
    }
    menuLayer->setInfoBarFeverProcess(getCenter().getFever());
    menuLayer->setInfoBarDevelopProcess(menuLayer->getDevelopingProcess());
    menuLayer->showDevelopBar(menuLayer->isDeveloping());
    menuLayer->setInfoBarInvestProcess(menuLayer->getInvestingProcess());
    menuLayer->showInvestBar(menuLayer->isInvesting());

    const Progression& registry = getProgression();
    auto& badges = menuLayer->newBadges;
    badges[MenuLayer::BuildBadge] = registry.hasNewBuild;
    badges[MenuLayer::DevelopBadge] = registry.hasNewDevelop;
    badges[MenuLayer::ManageBadge] = registry.hasNewManage;
    badges[MenuLayer::HireStaffBadge] = registry.hasNewHireStaff;
    badges[MenuLayer::ChangeJobsBadge] = registry.hasNewChangeJob;
    badges[MenuLayer::UpgradeBadge] = registry.hasNewUpgrade;
    badges[MenuLayer::InvestBadge] = registry.hasNewInvest;
    badges[MenuLayer::SystemBadge] = registry.hasNewSystem;

    // Stores the new state and tells whether it differs from the one shown before.
    const auto takeOver = [](bool& shown, bool opened) {
        return std::exchange(shown, opened) != opened;
    };
    bool hasMenuGrown = takeOver(menuLayer->showDevelopItem, registry.isDevelopMenuOpened);
    // A short-circuiting "or" would skip the later calls after the first change and leave their
    // items out of date for this tick.
    hasMenuGrown |= takeOver(menuLayer->showInvestItem, registry.isInvestMenuOpened);
    hasMenuGrown |= takeOver(menuLayer->showUpgradeItem, registry.isUpgradeMenuOpened);
    if (hasMenuGrown) {
        menuLayer->changeOrientation();
    }
}

// Direction 1 darkens, -1 brightens and 0 holds. A full fade takes 255 / 3 = 85 ticks. Brightening
// never resets the direction; the clamp simply holds the overlay at 0.
void CenterScene::fadeNight() {
    int& direction = gameWorld->nightOverlayDirection;
    if (direction == 1 && nightOverlay_->getOpacity() == kOpaque) {
        direction = 0;
    }
    // Clamped as an int, before the cast to eight bits: 254 + 3 would otherwise wrap round to 1
    // and turn night into day.
    const int night =
        std::clamp<int>(nightOverlay_->getOpacity() + direction * kNightFadeStep, 0, kOpaque);
    nightOverlay_->setOpacity(static_cast<std::uint8_t>(night));
    for (Sprite* cloud : gameWorld->clouds) {
        // Clouds fade against the night: from 100, one darkening step gives the overlay 103 and
        // the clouds 152.
        cloud->setOpacity(static_cast<std::uint8_t>(kOpaque - night));
    }
}

void CenterScene::showIntroduction() {
    // Set before the cards go up, or the next tick would stack them all again.
    getProgression().isIntroShown = true;
    // Lies at the bottom, so it is read last, and confirming it opens the doors. It need not
    // pause, because the cards above it do.
    showNotice(Msg::IntroOpenDoors, Pausing::No, FollowUp::OpenCenter);
    showNotice(Msg::IntroBills);
    showNotice(Msg::IntroStaff);
    showNotice(Msg::IntroBuild);
    showNotice(fmt::format("{} {} {}", Language::load(Msg::IntroBeforeName), getCenter().getName(),
                           Language::load(Msg::IntroAfterName)));
    showNotice(Msg::IntroGoal);
    showNotice(Msg::IntroWelcome);
}

void CenterScene::pauseScene() {
    setModelPaused(true);
}

void CenterScene::resumeScene() {
    setModelPaused(false);
    // Forgets that the menu bar stopped the game, so that leaving a later dialog can lead straight
    // back to play.
    pausedByMenu_ = false;
    menuLayer->hideMenuBar();
    menuLayer->showMenuButton();
    menuLayer->setRightText(Language::load(Msg::RightButtonIdle));
}

// The one place that changes isUpdate_. That flag stops only the world and the night in update();
// everything else that moves by itself has to be told here, or it would run on behind a dialog.
void CenterScene::setModelPaused(bool paused) {
    isUpdate_ = !paused;
    menuLayer->timersRunning = !paused;
    scrollLayer->setCanTouch(!paused);
    feverRibbon_->setWaving(!paused);

    GameCenter& center = getCenter();
    center.isScenePaused = paused;
    center.setLevelUpAction(paused);
    if (paused) {
        center.pauseDoorAction();
        getPeople().pauseAllPeopleAction();
    } else {
        center.resumeDoorAction();
        getPeople().resumeAllPeopleAction();
    }
}

} // namespace kelvaro
