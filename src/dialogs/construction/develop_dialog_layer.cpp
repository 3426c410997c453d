/*
 * Collects a team and a base machine, and passes them to the delegate on OK. A click on a slot
 * opens a picker as a sub-dialog with this layer as its delegate; the answer fills the slot, and
 * showProspects then works out the cost, the rate and the OK button again. pendingSlot_ links a
 * click on a staff slot to the answer that comes later. Touches are followed separately, to move
 * the cursor to the slot beneath them.
 */
#include "dialogs/construction/develop_dialog_layer.h"

#include "dialogs/construction/delegates.h"
#include "model/world/game_world.h"
#include "shell/kit/cursor_arrow.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelvaro {
namespace {

constexpr std::array<Point, 4> kStaffPlaces{{{-80, 38}, {-27, 38}, {27, 38}, {80, 38}}};
constexpr Point kGamePlace{-80, -40};
constexpr Point kProductPlace{75, -40};
constexpr Point kCursorOffset{5, 20};
constexpr Rect kDividerRect{535, 147, 222, 17};
/// In percent; odds below it are shown in red.
constexpr int kFairRate = 50;

} // namespace

void DevelopDialogLayer::init(GameWorld* world) {
    DialogLayer::init();
    showOnlyButtons({BACK});
    handleTouches(kCursorTouches);
    gameWorld_ = world;

    addTitle(Msg::Develop);
    addLabel({.text = Msg::DevelopHeading, .at = {0, 75}, .maxWidth = 240});
    slotMenu_ = &addMenu();
    addStaffSlots();
    addGameSlot();
    addFigures();
    cursorNode_ = getContent().addChild(createCursorArrow({0, 5}));
    cursorNode_->setPosition(kStaffPlaces.front() + kCursorOffset);
    // Needs the cost and rate labels from addFigures. With nothing chosen yet it shows a cost of 0
    // and keeps OK hidden.
    showProspects();
}

void DevelopDialogLayer::addStaffSlots() {
    for (std::size_t i = 0; i < staffSlots_.size(); ++i) {
        StaffSlot& slot = staffSlots_[i];
        // A sprite of its own, so that the grey does not colour the normal state too.
        const Ref<Sprite> pressed = Sprite::create("menu.png", kPictureFrameRect);
        pressed->setColor(kPressedGrey);
        // The callback holds a reference to its slot. That works because staffSlots_ is an array
        // member, whose elements stay in place for as long as the dialog does.
        const Ref<MenuItem> item =
            MenuItem::create(Sprite::create("menu.png", kPictureFrameRect), pressed,
                             [this, &slot](MenuItem&) { staffItemClickedCallback(slot); });
        item->setPosition(kStaffPlaces[i]);
        // The four tags run from 1100 to 1103, right up to GAME_SLOT at 1104; a fifth slot would
        // collide with it.
        slot.item = slotMenu_->addChild(item, 0, FIRST_STAFF_SLOT + static_cast<int>(i));
        slot.figure =
            addSprite({.image = "cha_dark.png", .at = kStaffPlaces[i] + Point{0.5f, -1.5f}});
    }
}

void DevelopDialogLayer::addGameSlot() {
    addButton(*slotMenu_, {.image = "box_l2.png",
                           .at = kGamePlace,
                           .tag = GAME_SLOT,
                           .action = [this](MenuItem&) { gameItemClickedCallback(); }});
    gamePicture_ = addSprite({.image = "box_question.png", .at = kGamePlace});
    addSprite({.image = "arrow_r.png", .at = {0, kGamePlace.y}});
    addSprite({.image = "box_l2.png", .at = kProductPlace});
    addSprite({.image = "box_question.png", .at = kProductPlace});
}

void DevelopDialogLayer::addFigures() {
    addSprite({.image = "menu.png", .rect = kDividerRect, .at = {0, 8}});
    addLabel({.text = Msg::SuccessRate, .at = {11, 3}, .anchor = anchor::kRight, .maxWidth = 124});
    rateLabel_ = addBoxedValue({.box = "box_6921.png", .at = {66, 3}});

    addLabel({.text = Msg::DevelopCost, .at = {-85, -90}, .maxWidth = 76});
    addSprite({.image = "long_bg_box.png", .at = {98, -90}, .anchor = anchor::kRight});
    costLabel_ =
        addLabel({.color = kValueBlue, .at = {93, -90}, .anchor = anchor::kRight, .maxWidth = 130});
}

void DevelopDialogLayer::staffItemClickedCallback(StaffSlot& slot) {
    std::vector<Ref<Staff>> candidates = gameWorld_->aiManager->getCenterStaffList();
    // Leaves out everyone already chosen, so nobody fills two slots. This includes the person in
    // the clicked slot, who is therefore not offered again.
    for (const Staff* chosen : getTeam()) {
        std::erase_if(candidates, [chosen](const Staff* staff) { return staff == chosen; });
    }
    // Everyone is on the team already, so no card opens and pendingSlot_ is not touched.
    if (candidates.empty()) {
        return;
    }
    const auto card = CreateLayer<StaffInfoDialogLayer>();
    card->setData(std::move(candidates));
    card->showData();
    card->getButton(CONFIRM)->setVisible(true);
    // Set before the card opens, because selectedStaffInfoCallback uses the pointer without a
    // check.
    pendingSlot_ = &slot;
    openSubDialog(card, this);
}

void DevelopDialogLayer::gameItemClickedCallback() {
    std::vector<Ref<Game>> games = gameWorld_->progression->getOpenedGames(false, true, false);
    if (chosenGame_) {
        // Compared by id and not by pointer, so a different object for the same machine is left
        // out as well.
        std::erase_if(games, [this](const Game* game) { return game->id == chosenGame_->id; });
    }
    openSubDialog(CreateLayer<ArcadeListDialogLayer>(std::move(games)), this);
}

// The card goes on to report its OK, which closes it.
void DevelopDialogLayer::selectedStaffInfoCallback(DialogLayer* /*card*/, Staff* staff) {
    pendingSlot_->staff = staff;
    pendingSlot_->figure->setImage(staff->sheet, kPortraitRect);
    // The silhouette stood slightly off the slot's centre, by {0.5, -1.5}; the portrait goes
    // exactly on it.
    pendingSlot_->figure->setPosition(pendingSlot_->item->getPosition());
    showProspects();
}

void DevelopDialogLayer::selectedArcadeCallback(DialogLayer* picker, Game* game) {
    // chosenGame_ takes its own reference before the picker, whose list also holds one, is closed
    // below.
    chosenGame_ = game;
    gamePicture_->setImage(game->imageName, kIconRect);
    showProspects();
    closeSubDialog(picker);
}

void DevelopDialogLayer::dialogLayerItemSelectCallback(DialogLayer* dialog,
                                                       DialogLayer::TAG /*tag*/) {
    closeSubDialog(dialog);
}

void DevelopDialogLayer::dismissDialogCallback(DialogLayer::TAG tag) {
    // Only OK reports the plan, and it does so before the base class dismisses the dialog; any
    // other button just dismisses it.
    if (auto* delegate = getDelegateAs<DevelopDialogLayerDelegate>(); delegate && tag == CONFIRM) {
        delegate->developGameCallback(getTeam(), chosenGame_);
    }
    DialogLayer::dismissDialogCallback(tag);
}

GameFormula::Team DevelopDialogLayer::getTeam() const {
    GameFormula::Team team{};
    // Places are kept: with only the third slot filled, the team is null, null, that person, null.
    // Both arrays have the same size, as staffSlots_ takes its own from Team.
    std::transform(staffSlots_.begin(), staffSlots_.end(), team.begin(),
                   [](const StaffSlot& slot) { return slot.staff.get(); });
    return team;
}

void DevelopDialogLayer::showProspects() {
    // Without a machine, or with one that has no recipe, the cost is shown as 0.
    const DevelopDBValue* recipe = chosenGame_ ? chosenGame_->findRecipe() : nullptr;
    costLabel_->setString(Utils::getFormatMoneyStr(recipe ? recipe->cost : 0));

    const GameFormula::Team team = getTeam();
    const int rate = GameFormula::getDevelopSuccessRate(team, chosenGame_, *gameWorld_->aiManager);
    rateLabel_->setString(fmt::format("{}%", rate));
    // The limit itself counts as fair: 50 is blue, 49 is red.
    rateLabel_->setColor(rate >= kFairRate ? kValueBlue : kWarningRed);

    // Compared with a team of nulls, so one person in any slot is enough.
    const bool hasStaff = team != GameFormula::Team{};
    getButton(CONFIRM)->setVisible(hasStaff && chosenGame_);
}

bool DevelopDialogLayer::touchBegan(const Touch& touch) {
    updateCursorPosition(touch.location);
    return true;
}

void DevelopDialogLayer::updateCursorPosition(Point location) {
    // The menu holds the staff slots and the machine slot, so the cursor can reach them all. A
    // touch outside them leaves it at the last one.
    for (const Node* slot : slotMenu_->getChildren()) {
        if (slot->containsScenePoint(location)) {
            cursorNode_->setPosition(slot->getPosition() + kCursorOffset);
        }
    }
}

} // namespace kelvaro
