/*
 * Plays the game by rolling dice: each act looks at the state of the game, picks a habit from the
 * matching weighted table, and turns it into taps, drags, held fingers or waiting. Places come
 * mostly from what is on the screen, with some random points mixed in, so that odd input is tried
 * without play getting stuck. All choices come from one seeded generator, so adding or moving a
 * roll changes each game that follows from a seed. A callback runs after most actions and lets a
 * watcher inspect the game.
 */
#include "play/random_player.h"

#include "engine/widgets/slider.h"
#include "harness/scene_search.h"
#include "shell/title/resume_dialog_layer.h"

#include <numeric>

namespace kelvaro {
namespace {

/// Fingers 0 and 1 tap, drag and pinch.
constexpr int kFirstHeldFinger = 2;
constexpr int kFramesBetweenLooks = 5;

constexpr std::pair<int, int> kSurfaces[] = {{640, 960},  {960, 640}, {320, 480},
                                             {1136, 640}, {600, 600}, {480, 1000}};

// Among these are placeholders of printf and fmt, which would show if a name were ever used as a
// format, and one long word without a place to break.
constexpr std::string_view kNames[] = {
    "",
    " ",
    "Pixel Pit",
    "%s%n {} {0:>999}",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "a歡樂無限遊樂場歡樂無限遊樂場歡樂無限遊樂場",
    "\xF0\x9F\x8E\xAE \xFF\xE6\xAD",
};

// What leads deeper is likelier than what leads out, and what throws the game away is rare.
int getAppeal(const MenuItem& item, const DialogLayer* dialog) {
    // An item as wide as the window is taken for a backdrop that catches presses. Weight 0 keeps
    // it and disabled items out of the draw.
    const bool isBlocker = item.getContentSize().width >= director().getWindowSize().width;
    if (isBlocker || !item.isEnabled()) {
        return 0;
    }
    const int tag = item.getTag();
    if (!dialog) {
        const bool isBuilding = tag == MenuLayer::Build || tag == MenuLayer::Develop;
        const bool isLeaving = tag == MenuLayer::MenuButton || tag == MenuLayer::RightButton;
        return isBuilding ? 20 : isLeaving ? 3 : 10;
    }
    if (dynamic_cast<const ResumeDialogLayer*>(dialog)) {
        const bool isContinuing = tag == ResumeDialogLayer::ContinueOption ||
                                  tag == ResumeDialogLayer::ManualCard ||
                                  tag == ResumeDialogLayer::AutomaticCard;
        return isContinuing ? 40 : 5;
    }
    // Compares addresses, so only the dialog's own back button gets the low weight, not another
    // item that happens to share its tag.
    return &item == dialog->getButton(DialogLayer::BACK) ? 3 : 10;
}

} // namespace

RandomPlayer::RandomPlayer(Harness& game, unsigned seed, std::function<void()> afterFrames)
    : game_(game), afterFrames_(std::move(afterFrames)), dice_(seed) {}

// The weights count only relative to their own table. While building, they add up to 95, so
// tapping a cell twice has a chance of 50 in 95. The tables are static because the returned span
// merely points into them.
std::span<const RandomPlayer::Habit> RandomPlayer::getHabits() {
    using Self = RandomPlayer;
    static constexpr Habit kAtControls[] = {
        {300, &Self::tapControl},    {20, &Self::tapAnywhere}, {12, &Self::dragAnywhere},
        {16, &Self::holdOrRelease},  {2, &Self::pinch},        {4, &Self::turnDevice},
        {2, &Self::visitBackground}, {8, &Self::typeName},     {12, &Self::pauseBriefly},
        {3, &Self::returnToPlay},
    };
    static constexpr Habit kBuilding[] = {
        {50, &Self::tapCellTwice}, {8, &Self::tapControl},    {5, &Self::tapAnywhere},
        {5, &Self::tapPerson},     {10, &Self::dragAnywhere}, {8, &Self::holdOrRelease},
        {3, &Self::pinch},         {2, &Self::turnDevice},    {1, &Self::visitBackground},
        {2, &Self::pauseBriefly},  {1, &Self::returnToPlay},
    };
    static constexpr Habit kPlaying[] = {
        {40, &Self::tapControl}, {14, &Self::tapCellTwice}, {8, &Self::tapPerson},
        {4, &Self::tapAnywhere}, {8, &Self::dragAnywhere},  {6, &Self::holdOrRelease},
        {3, &Self::pinch},       {2, &Self::turnDevice},    {1, &Self::visitBackground},
        {16, &Self::watchPlay},
    };
    const CenterScene* screen = Player::findPlayScreen();
    // The title screen, an open dialog and an open menu bar share one table, since the building is
    // not within reach in any of them. After this, a game that stands still counts as build mode.
    if (!screen || screen->hasOpenDialog() || screen->menuLayer->isShowMenuBar()) {
        return kAtControls;
    }
    return screen->getIsUpdate() ? std::span<const Habit>(kPlaying) : kBuilding;
}

void RandomPlayer::act() {
    // The table is chosen afresh for each act, so a dialog that has just opened changes the very
    // next choice.
    const std::span<const Habit> habits = getHabits();
    std::vector<int> weights;
    for (const Habit& habit : habits) {
        weights.push_back(habit.weight);
    }
    (this->*habits[pickByWeight(weights)].act)();
}

void RandomPlayer::returnToPlay() {
    // Fingers go up first, because a held one would block the presses that lead back to play.
    liftFingers();
    // The screens may still have to turn.
    wait(1);
    if (Player::findPlayScreen()) {
        Player(game_).returnToPlay();
        afterFrames_();
    }
}

// The standard distributions differ between libraries, and a seed is to mean the same everywhere.
int RandomPlayer::roll(int low, int high) {
    // Both ends are included: for 10 and 90 the remainder by 81 runs from 0 to 80, which gives 10
    // to 90. The upper end must not lie below the lower one.
    return low + static_cast<int>(dice_() % static_cast<unsigned>(high - low + 1));
}

std::size_t RandomPlayer::pickByWeight(const std::vector<int>& weights) {
    // With weights 50, 8 and 5 the draw runs from 1 to 63. A draw of 55 leaves 5 after the first
    // weight and falls below zero at the second, so index 1 is picked. An entry of weight 0 is
    // never picked. The weights must add up to at least 1, as the roll divides by their sum.
    int draw = roll(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while ((draw -= weights[index]) > 0) {
        ++index;
    }
    return index;
}

// Also a little outside the window, where a wide surface has its borders.
Point RandomPlayer::pickPlace() {
    const Size window = director().getWindowSize();
    return {static_cast<float>(roll(-10, static_cast<int>(window.width) + 10)),
            static_cast<float>(roll(-10, static_cast<int>(window.height) + 10))};
}

Point RandomPlayer::pickPlaceIn(const Node& node) {
    const Rect box = node.getSceneBox();
    // Keeps to the middle of the node, from 10 to 90 per cent of each side. A box that starts at
    // 40 and is 50 wide gives 45 to 85.
    const auto within = [this](float start, float length) {
        return std::round(start + length * static_cast<float>(roll(10, 90)) / 100);
    };
    const Point place{within(box.x, box.width), within(box.y, box.height)};
    const Size window = director().getWindowSize();
    // A node may reach beyond the window. A point out there could not hit it, so another place is
    // picked.
    return Rect{0, 0, window.width, window.height}.contains(place) ? place : pickPlace();
}

Point RandomPlayer::pickControl() {
    DialogLayer* dialog = Player::findTopDialog();
    const CenterScene* screen = Player::findPlayScreen();
    Node* owner = director().getRunningScene();
    // The top dialog comes first, then the controls of the play screen, and outside play the whole
    // scene.
    if (dialog || screen) {
        owner = dialog ? static_cast<Node*>(dialog) : screen->menuLayer;
    }
    std::vector<const Node*> controls;
    std::vector<int> weights;
    for (const Node* node : findVisible<Node>(*owner)) {
        const auto* item = dynamic_cast<const MenuItem*>(node);
        const int appeal = item ? getAppeal(*item, dialog) : 0;
        // A slider is not a menu item and has no appeal of its own, so it gets a fixed weight of
        // 5.
        if (appeal > 0 || dynamic_cast<const Slider*>(node)) {
            controls.push_back(node);
            weights.push_back(item ? appeal : 5);
        }
    }
    return controls.empty() ? pickPlace() : pickPlaceIn(*controls[pickByWeight(weights)]);
}

// One of the building or just beside it. Machines that are due a level-up catch the eye.
Point RandomPlayer::pickCell() {
    const GameCenter& center = *Player::getPlayScreen().gameWorld->gameCenter;
    std::vector<int> weights;
    for (const CenterGrid* cell : center.cells) {
        // Near means at most one row or column beyond the building. With floors from 0 to 3, rows
        // -1 to 4 qualify.
        const bool isNear = cell->row >= center.bottomRow - 1 && cell->row <= center.topRow + 1 &&
                            cell->col >= center.getColLimit(true) - 1 &&
                            cell->col <= center.getColLimit(false) + 1;
        const bool isDue = cell->hasGame() && cell->game->getCanLevelUp();
        // The cases are tried in order, so a machine that is due counts 10 and not the 4 of any
        // occupied cell. Empty cells far away get 0.
        weights.push_back(isDue ? 10 : cell->isOccupied() ? 4 : isNear ? 1 : 0);
    }
    return pickPlaceIn(*center.cells[pickByWeight(weights)]);
}

Point RandomPlayer::pickPerson() {
    std::vector<Ref<Person>> persons = Player::getPlayScreen().gameWorld->aiManager->getPersons();
    // People outside the scene or not shown are dropped, because the button taken below has to be
    // a visible one.
    std::erase_if(persons,
                  [](const Person* each) { return !each->isInRunningScene() || !each->isShown(); });
    if (persons.empty()) {
        return pickPlace();
    }
    Person& person = *persons[roll(0, static_cast<int>(persons.size()) - 1)];
    return pickPlaceIn(*findVisible<ControlButton>(person).front());
}

void RandomPlayer::wait(int frames) {
    // Splits the wait so that the callback runs at least once every 5 frames: 12 frames become 5,
    // 5 and 2.
    for (; frames > 0; frames -= kFramesBetweenLooks) {
        game_.runFrames(std::min(frames, kFramesBetweenLooks));
        afterFrames_();
    }
}

void RandomPlayer::tap(Point place) {
    game_.tap(place);
    afterFrames_();
}

void RandomPlayer::drag(int finger, Point from, Point to) {
    game_.down(finger, from);
    // Goes by way of the halfway point, so the game sees a movement in steps and not a single
    // jump.
    game_.move(finger, (from + to) * 0.5f);
    game_.move(finger, to);
    game_.up(finger, to);
    afterFrames_();
}

void RandomPlayer::liftFingers() {
    // The list is emptied before the first finger goes up, so a second call finds nothing to lift.
    for (const auto& [finger, place] : std::exchange(heldFingers_, {})) {
        game_.up(finger, place);
        afterFrames_();
    }
}

void RandomPlayer::tapCellTwice() {
    // The cell is picked once for both taps. Two separate picks would seldom meet on the same
    // cell.
    const Point place = pickCell();
    tap(place);
    tap(place);
}

void RandomPlayer::dragAnywhere() {
    const Point from = happens(40) ? pickControl() : pickPlace();
    drag(0, from, happens(30) ? pickControl() : pickPlace());
}

void RandomPlayer::pinch() {
    const Point still = pickPlace();
    // One time in ten both fingers start on the same point, and one time in ten they end there, so
    // that a distance of zero between them is tried too.
    const Point from = happens(10) ? still : pickPlace();
    game_.down(0, still);
    drag(1, from, happens(10) ? still : pickPlace());
    game_.up(0, still);
    afterFrames_();
}

// A held finger blocks every other press, so it is soon lifted again.
void RandomPlayer::holdOrRelease() {
    // No more than two fingers are held, numbers 2 and 3. The acts below may lead back here: the
    // first nested call adds finger 3, and one nested deeper lifts both. The outer calls then find
    // nothing left to lift.
    if (heldFingers_.size() == 2) {
        liftFingers();
        return;
    }
    const int finger = kFirstHeldFinger + static_cast<int>(heldFingers_.size());
    const Point place = happens(70) ? pickControl() : pickPlace();
    // The place is remembered because the finger is later lifted exactly where it went down.
    heldFingers_[finger] = place;
    game_.down(finger, place);
    afterFrames_();
    for (int meanwhile = roll(0, 3); meanwhile > 0; --meanwhile) {
        act();
    }
    liftFingers();
}

void RandomPlayer::turnDevice() {
    const auto [width, height] = kSurfaces[roll(0, static_cast<int>(std::size(kSurfaces)) - 1)];
    game_.resize(width, height);
}

void RandomPlayer::visitBackground() {
    // What happens before the return to the foreground reaches a game in the background: a press,
    // a turned screen or the end of a hold, each by its own roll.
    game_.enterBackground();
    if (happens(50)) {
        tapControl();
    }
    if (happens(30)) {
        turnDevice();
    }
    if (happens(50)) {
        liftFingers();
    }
    game_.enterForeground();
}

void RandomPlayer::typeName() {
    // Nothing checks whether a name is wanted, so one may also arrive at a dialog that never
    // asked.
    game_.deliverName(kNames[roll(0, static_cast<int>(std::size(kNames)) - 1)]);
}

// Until something asks for attention, or for up to a week.
void RandomPlayer::watchPlay() {
    // At most 120 looks of 5 frames, so 600 frames. A dialog is noticed between two looks and ends
    // the watching early.
    for (int looks = roll(1, 120); looks > 0 && !Player::findTopDialog(); --looks) {
        wait(kFramesBetweenLooks);
    }
}

} // namespace kelvaro
