/*
 * Shows the automatic and the manual save of one slot and turns taps into a request to the
 * delegate. The cards keep the headers that showPage reads, and the callbacks choose between
 * resuming, starting anew and opening the options by what the cards hold. Starting over from the
 * options and deleting both pass through a confirmation card first. Since showPage uses the title,
 * both cards and the cursor, init builds them before it asks for the data to be shown.
 */
#include "shell/title/resume_dialog_layer.h"

#include "model/world/save_file.h"
#include "shell/kit/analytics.h"
#include "shell/kit/cursor_arrow.h"
#include "shell/title/save_card.h"

#include <fmt/format.h>

namespace kelvaro {
namespace {

constexpr Point kCursorFromOption{50, 10};
// Past the end of the name plate.
constexpr Point kCursorFromCard{112, 10};

} // namespace

void ResumeDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({BACK, PREVIOUS, NEXT});
    handleTouches(kCursorTouches);

    title_ = addTitle("");
    addLabel({.text = Msg::SlotHint, .at = {0, -90}});
    addCards();
    addOptions();
    cursor_ = getContent().addChild(createCursorArrow());

    pager_.setCount(kSaveSlotCount);
    showData();
}

void ResumeDialogLayer::addCards() {
    // Both cards share one menu, so showOptions can switch them off together.
    cards_ = &addMenu();
    automaticCard_ = cards_->addChild(
        makeRef<SaveCard>(true, [this](MenuItem&) { resumeAutoSaveCallback(); }), 0, AutomaticCard);
    automaticCard_->setPosition({0, 40});
    manualCard_ = cards_->addChild(
        makeRef<SaveCard>(false, [this](MenuItem&) { resumeSaveCallback(); }), 0, ManualCard);
    manualCard_->setPosition({0, -34});
}

void ResumeDialogLayer::addOptions() {
    options_ = &addMenu();
    options_->setVisible(false);
    const auto add = [this](ItemTag tag, Msg caption, float y, MenuItem::Callback action) {
        addButton(*options_,
                  {.image = "save_menu_off.png",
                   .pressedImage = "save_menu_on.png",
                   .caption = LabelPlan{.text = caption, .at = {47, 19.5f}, .maxWidth = 84},
                   .pressedCaptionColor = kWhite,
                   .at = {60, y},
                   .tag = tag,
                   .action = std::move(action)});
    };
    add(ContinueOption, Msg::Continue, 0, [this](MenuItem&) { continueCallback(); });
    add(NewGameOption, Msg::NewGame, -39, [this](MenuItem&) { newGameCallback(); });
    add(DeleteOption, Msg::DeleteSave, -78, [this](MenuItem&) { deleteCallback(); });
}

void ResumeDialogLayer::showPage() {
    // Pages count from 0 and getSlot casts the page straight to a slot, so only the title adds
    // one.
    title_->setString(fmt::format("{}{}/{}", Language::load(Msg::SlotTitlePrefix),
                                  pager_.getPage() + 1, kSaveSlotCount));
    // Reads both files anew, so the cards follow what is stored at this moment.
    automaticCard_->show(SaveFile(getSlot(), SaveType::Automatic).readHeader());
    manualCard_->show(SaveFile(getSlot(), SaveType::Manual).readHeader());
    setCursorPositionToLatestSave();
}

// The comparison is strict: with equal dates, or with both cards empty, the cursor goes to the
// automatic card.
void ResumeDialogLayer::setCursorPositionToLatestSave() {
    pointAt(manualCard_->isLaterThan(*automaticCard_) ? *manualCard_ : *automaticCard_);
}

// While the options are open, the cards and the paging buttons are disabled, so the slot cannot
// change underneath them. Closing returns the cursor to the manual card, to which the options
// belong.
void ResumeDialogLayer::showOptions(bool isShown) {
    options_->setVisible(isShown);
    cards_->setEnabled(!isShown);
    getButtonMenu().setEnabled(!isShown);
    pointAt(isShown ? *options_->getChildByTag(ContinueOption) : *manualCard_);
}

// Uses the item's position unconverted, so it relies on both menus sharing the cursor's origin.
void ResumeDialogLayer::pointAt(const Node& item) {
    cursor_->setPosition(item.getPosition() +
                         (item.getParent() == cards_ ? kCursorFromCard : kCursorFromOption));
}

bool ResumeDialogLayer::touchBegan(const Touch& touch) {
    updateCursorPosition(touch.location);
    return isVisible();
}

void ResumeDialogLayer::touchMoved(const Touch& touch) {
    updateCursorPosition(touch.location);
}

void ResumeDialogLayer::updateCursorPosition(Point inScene) {
    // Searches only the menu in use. A point outside its items leaves the cursor where it was.
    for (const Node* item : (options_->isVisible() ? options_ : cards_)->getChildren()) {
        if (item->isShown() && item->containsScenePoint(inScene)) {
            pointAt(*item);
        }
    }
}

void ResumeDialogLayer::touchEnded(const Touch& touch) {
    // The menu hears of the release next, and still fires the option that was under the finger.
    if (options_->isVisible()) {
        showOptions(false);
    }
    // The options are hidden by now, so this searches the cards and may move the cursor on from
    // the manual card.
    updateCursorPosition(touch.location);
}

void ResumeDialogLayer::resumeAutoSaveCallback() {
    if (automaticCard_->isEmpty()) {
        // There is no automatic save to lose here, so the game starts without a question.
        startNewGame();
    } else if (auto* delegate = getDelegateAs<ResumeDialogLayerDelegate>()) {
        logEvent("continueGame");
        delegate->resumeDialogLayerAutoSaveCallback(this, getSlot());
    }
}

void ResumeDialogLayer::resumeSaveCallback() {
    if (!manualCard_->isEmpty()) {
        // The menu fires this after touchEnded has handled the same tap, so the options stay open
        // until the next one.
        showOptions(true);
    } else if (automaticCard_->isEmpty()) {
        startNewGame();
    } else {
        // A new game overwrites the slot's automatic save on its first day.
        newGameCallback();
    }
}

void ResumeDialogLayer::continueCallback() {
    if (auto* delegate = getDelegateAs<ResumeDialogLayerDelegate>()) {
        logEvent("continueGame");
        delegate->resumeDialogLayerSaveCallback(this, getSlot(), false);
    }
}

void ResumeDialogLayer::newGameCallback() {
    // The staff file decides only the wording of the question; the follow-up is the same.
    const bool hasCarryOver = Utils::checkFileIsExist(Utils::kStaffSaveFile);
    askToConfirm(hasCarryOver ? Msg::ConfirmNewGameWithStaff : Msg::ConfirmNewGame,
                 FollowUp::NewGame);
}

void ResumeDialogLayer::deleteCallback() {
    askToConfirm(Msg::ConfirmDeleteSave, FollowUp::DeleteSave);
}

void ResumeDialogLayer::askToConfirm(Msg question, FollowUp followUp) {
    const auto card = CreateLayer<MessageDialogLayer>(Msg::NoticeTitle, question);
    card->showBackButton(true);
    // One callback answers both questions, so the card itself carries what was asked.
    card->followUpAction = followUp;
    openSubDialog(card, this);
}

// Closes the card on any answer, but acts only on a confirm. The cast holds because askToConfirm
// opens its cards as MessageDialogLayer; another kind of sub-dialog would need its own check.
void ResumeDialogLayer::dialogLayerItemSelectCallback(DialogLayer* dialog, TAG tag) {
    closeSubDialog(dialog);
    if (tag != CONFIRM) {
        return;
    }
    // Anything other than NewGame is taken as a delete, so a further follow-up needs a branch of
    // its own.
    if (static_cast<MessageDialogLayer*>(dialog)->followUpAction == FollowUp::NewGame) {
        startNewGame();
    } else {
        deleteSave();
    }
}

void ResumeDialogLayer::deleteSave() {
    SaveFile(getSlot(), SaveType::Manual).remove();
    // The manual card would otherwise keep the header of the removed save.
    showData();
}

// Asks nothing itself, so callers confirm first where a save could be lost.
void ResumeDialogLayer::startNewGame() {
    if (auto* delegate = getDelegateAs<ResumeDialogLayerDelegate>()) {
        delegate->resumeDialogLayerSaveCallback(this, getSlot(), true);
    }
}

} // namespace kelvaro
