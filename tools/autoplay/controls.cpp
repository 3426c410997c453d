/*
 * Carries out a player's decisions by touch, from starting a game to confirming its ending. An
 * action typically opens a dialog through `openFromMenu`, which pauses the game first, then finds
 * buttons, rows or cards among what is visible and taps them, and ends in `resume`, which closes
 * what is left and lets time run on. Model objects passed in serve only to recognise their
 * counterparts on the screen. When something expected is not there, `require` throws, so a failed
 * step does not pass unnoticed into the next one.
 */
#include "autoplay/controls.h"

#include "data/level_info.h"
#include "dialogs/construction/arcade_level_up_dialog_layer.h"
#include "dialogs/construction/build_dialog_layer.h"
#include "dialogs/construction/develop_dialog_layer.h"
#include "dialogs/construction/remove_conflict_dialog_layer.h"
#include "dialogs/people/change_job_dialog_layer.h"
#include "dialogs/people/setting_dialog_layer.h"
#include "harness/scene_search.h"
#include "model/objects/action_object.h"
#include "shell/title/cover_scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

constexpr double kLogoSeconds = 1.5;
constexpr double kLoadingSeconds = 2.5;
/// A level-up takes no second point until the first one's coin has gone.
constexpr double kCoinSeconds = 0.25;

// The text completes the sentence "cannot find ...", so callers pass a noun phrase.
void require(bool isSo, std::string_view what) {
    if (!isSo) {
        throw std::runtime_error(fmt::format("cannot find {}", what));
    }
}

// Null both when no dialog is open and when the top one is of another type.
template <class Dialog>
Dialog* findOnTop() {
    return dynamic_cast<Dialog*>(Player::findTopDialog());
}

// Without a type given, any open dialog will do.
template <class Dialog = DialogLayer>
Dialog& getOnTop() {
    auto* dialog = findOnTop<Dialog>();
    require(dialog != nullptr, "the dialog that should have opened");
    return *dialog;
}

/// In the top dialog, or on the screen when there is none.
MenuItem* findButton(int tag) {
    Node* owner = Player::findTopDialog();
    for (MenuItem* item : findVisible<MenuItem>(owner ? *owner : *director().getRunningScene())) {
        if (item->getTag() == tag) {
            return item;
        }
    }
    return nullptr;
}

// The whole label must match, not just a part of it.
bool showsText(const std::string& text) {
    const std::vector<Label*> labels = findVisible<Label>(getOnTop());
    return std::any_of(labels.begin(), labels.end(),
                       [&](const Label* label) { return label->getString() == text; });
}

} // namespace

void Controls::tapButton(int tag) {
    const MenuItem* button = findButton(tag);
    require(button != nullptr, fmt::format("button {}", tag));
    hand_.tapNode(*button);
}

// Searches from the current page onward and does not turn back. Rows that carry another type of
// object are passed over. The search gives up at a page whose NEXT button is hidden, so it is
// meant for lists that come to an end; false means that nothing was tapped.
template <class Object, class IsWanted>
bool Controls::tapRow(IsWanted isWanted) {
    while (true) {
        for (const ListRow* row : findVisible<ListRow>(getOnTop())) {
            const auto* object = dynamic_cast<const Object*>(row->getUserObject());
            if (object && isWanted(*object)) {
                hand_.tapNode(*row->getButton());
                return true;
            }
        }
        if (!getOnTop().getButton(DialogLayer::NEXT)->isVisible()) {
            return false;
        }
        hand_.press(DialogLayer::NEXT);
    }
}

void Controls::startNewGame() {
    game_.wait(kLogoSeconds);
    tapButton(CoverScene::StartButton);
    tapButton(ResumeDialogLayer::ManualCard);
    // This choice is not offered every time, so its button is looked for before it is tapped.
    if (findButton(ResumeDialogLayer::NewGameOption)) {
        tapButton(ResumeDialogLayer::NewGameOption);
    }
    hand_.confirmCards();
    tapButton(NamingDialogLayer::OkButton);
    game_.wait(kLoadingSeconds);
    resume();
}

void Controls::resume() {
    hand_.returnToPlay();
}

// Does nothing when the menu bar is already up, so callers may pause again without harm, as
// `openFromMenu` does.
void Controls::pause() {
    // A card that comes up under the finger takes the tap, so it may need a second one.
    constexpr int kMostTries = 5;
    const MenuLayer& display = *Player::getPlayScreen().menuLayer;
    // Whatever covers the menu button is closed before each press. The check comes before the
    // press, so five presses are made and a sixth round throws.
    for (int tries = 0; !display.isShowMenuBar(); ++tries) {
        require(tries < kMostTries, "the menu bar");
        resume();
        hand_.pressMenuButton();
    }
}

void Controls::openFromMenu(MenuLayer::TAG item) {
    pause();
    hand_.chooseMenuItem(item);
    // The hints of its first use.
    hand_.confirmCards();
}

// Presses through the cards until the one that carries the staff over has been pressed too. Cards
// without a visible CONFIRM button are left by BACK.
void Controls::confirmEnding() {
    bool isLastCard = false;
    while (!isLastCard) {
        require(Player::findTopDialog() != nullptr, "the last card of the ending");
        const auto* card = findOnTop<MessageDialogLayer>();
        // Settled before the press, because afterwards this card may no longer be there to ask.
        isLastCard = card && card->followUpAction == FollowUp::CarryStaffOver;
        const bool canConfirm = getOnTop().getButton(DialogLayer::CONFIRM)->isVisible();
        hand_.press(canConfirm ? DialogLayer::CONFIRM : DialogLayer::BACK);
    }
}

void Controls::chooseFastSpeed() {
    openFromMenu(MenuLayer::Settings);
    tapButton(SettingDialogLayer::SPEED_2X);
    resume();
}

void Controls::save() {
    pause();
    hand_.chooseMenuItem(MenuLayer::Save);
    require(showsText(Language::load(Msg::Saved)), "word that the game was saved");
    resume();
}

// Entries are compared by name, because the sample is the caller's own object and not the one in
// the catalogue. The tabs are tried in turn until a row has been tapped.
void Controls::pickFromCatalogue(const CenterObject& sample) {
    const auto isAlike = [&](const CenterObject& entry) {
        return entry.englishName == sample.englishName;
    };
    openFromMenu(MenuLayer::Build);
    for (const int tab :
         {BuildDialogLayer::FACILITIES, BuildDialogLayer::ARCADES, BuildDialogLayer::SPECIALS}) {
        tapButton(tab);
        if (tapRow<CenterObject>(isAlike)) {
            break;
        }
    }
    // A successful choice closes the catalogue. A dialog still open here means that the entry was
    // not found or that tapping it did not lead to building.
    require(!Player::findTopDialog(), "a way to build " + sample.englishName);
}

// Cells are confirmed in the order given, which matters where one part rests on another: floor
// tiles must come from the ground outward.
void Controls::build(const CenterObject& sample, std::span<const Grid> cells) {
    pickFromCatalogue(sample);
    for (const Grid cell : cells) {
        hand_.confirmCell(cell);
    }
    resume();
}

// Removal is an entry in the catalogue like any part, so it is picked in the same way.
void Controls::removeMachines(std::span<const Grid> cells) {
    pickFromCatalogue(*ActionObject::create(ActionObject::BuildAction::Remove));
    for (const Grid cell : cells) {
        hand_.confirmCell(cell);
        // The question comes up only for some cells; the answer given is to take the machine.
        if (findOnTop<RemoveConflictDialogLayer>()) {
            tapButton(RemoveConflictDialogLayer::MACHINE);
        }
    }
    resume();
}

// Two taps go to each cell, from the machine's right end to its left. A machine 3 wide at column 5
// gets taps 0 and 1 on column 7, 2 and 3 on column 6, and 4 and 5 on column 5. If the dialog has
// not opened by then, the level-up is left for another time without an error.
void Controls::tryLevelUp(const Game& machine, int hpPoints) {
    // One tap selects the cell and the next one opens it; any cell of the machine will do.
    for (int taps = 0; taps < 2 * machine.width && !findOnTop<ArcadeLevelUpDialogLayer>(); ++taps) {
        resume();
        const Point place =
            hand_.panToCell({machine.row, machine.col + machine.width - 1 - taps / 2});
        // A dialog may have opened while the view was moving, and would take the tap meant for the
        // cell.
        if (!Player::findTopDialog()) {
            game_.tap(place);
        }
    }
    if (findOnTop<ArcadeLevelUpDialogLayer>()) {
        // The points not spent on HP go to FUN: of 5 offered with `hpPoints` 3, FUN gets 2.
        // `hpPoints` must therefore lie between 0 and the number offered.
        givePoints(ArcadeLevelUpDialogLayer::HP_PLUS, hpPoints);
        givePoints(ArcadeLevelUpDialogLayer::FUN_PLUS, machine.getOfferedPoints() - hpPoints);
        hand_.press(DialogLayer::TEXT_BUTTON);
        // New fans are announced a frame later.
        game_.runFrames(1);
    }
    resume();
}

void Controls::givePoints(int buttonTag, int points) {
    for (int i = 0; i < points; ++i) {
        tapButton(buttonTag);
        game_.wait(kCoinSeconds);
    }
}

// The list's floor numbers are one lower than the rows: row 3 is found as `lowerFloor` 2.
void Controls::tapFloors(int lowerRow) {
    const auto beginsThere = [=](const LevelInfo& pair) { return pair.lowerFloor + 1 == lowerRow; };
    require(tapRow<LevelInfo>(beginsThere), fmt::format("the floors from row {}", lowerRow));
}

// The person must be among the cards, for the loop itself ends only at that name.
void Controls::turnToCardOf(const Staff& staff) {
    while (!showsText(staff.getName())) {
        hand_.press(DialogLayer::NEXT);
    }
}

void Controls::hire(const Staff& applicant, int lowerRow) {
    openFromMenu(MenuLayer::HireStaff);
    // Floors that already have someone take two passes: the first clears the post and confirms the
    // cards that follow, the second chooses the applicant.
    if (Player::getPlayScreen().gameWorld->aiManager->findStaffInLevel(lowerRow)) {
        tapFloors(lowerRow);
        hand_.press(DialogLayer::TEXT_BUTTON);
        hand_.confirmCards();
    }
    tapFloors(lowerRow);
    turnToCardOf(applicant);
    hand_.press(DialogLayer::TEXT_BUTTON);
    resume();
}

void Controls::changeJob(const Staff& manager, int postType) {
    openFromMenu(MenuLayer::ChangeJobs);
    tapFloors(manager.lowerLevel);
    // Post types count from 1 and cells from 0, so type 1 is the first cell. `at` throws for a
    // type without a cell.
    hand_.tapNode(*getOnTop<ChangeJobDialogLayer>().getCells().at(postType - 1)->getButton());
    resume();
}

// Empty places in the team are skipped without using up a slot: a team of A, nobody and B fills
// the first two slots. This needs the slots' tags to follow one another.
void Controls::develop(const GameFormula::Team& team, const Game& source) {
    openFromMenu(MenuLayer::Develop);
    int slot = DevelopDialogLayer::FIRST_STAFF_SLOT;
    for (const Staff* member : team) {
        if (member) {
            tapButton(slot++);
            turnToCardOf(*member);
            hand_.press(DialogLayer::CONFIRM);
        }
    }
    tapButton(DevelopDialogLayer::GAME_SLOT);
    require(tapRow<Game>([&](const Game& offer) { return offer.id == source.id; }),
            "the recipe from " + source.englishName);
    hand_.press(DialogLayer::CONFIRM);
    resume();
}

// Tapping the row is the whole purchase; no confirming press follows.
void Controls::invest(const Investment& investment) {
    openFromMenu(MenuLayer::Invest);
    require(tapRow<Investment>([&](const Investment& offer) { return offer.id == investment.id; }),
            "the investment " + investment.englishName.str());
    resume();
}

void Controls::upgrade() {
    openFromMenu(MenuLayer::UpgradeCenter);
    hand_.press(DialogLayer::TEXT_BUTTON);
    resume();
}

} // namespace kelvaro
