/*
 * Runs hiring and dismissal from the list of floors. Choosing a pair opens a staff card, for the
 * manager or for the applicants; the card's choice goes to hire or dismiss, which call the
 * delegate and return the text for a message card. The rows are then refilled, and closing the
 * card or message decides whether the list reappears.
 */
#include "dialogs/people/level_staff_dialog_layer.h"

#include "dialogs/people/delegates.h"
#include "model/world/game_world.h"
#include "shell/kit/message_dialog_layer.h"

#include <fmt/core.h>

#include <utility>

namespace kelvaro {
namespace {

/// The words go before an English name, and after a Chinese one.
std::string phraseName(const Staff& staff, Msg ofWoman, Msg ofMan) {
    // No space is added at the join, so the words must bring their own.
    const std::string words =
        Language::load(staff.getGender() == Person::Gender::Female ? ofWoman : ofMan);
    return Language::isChinese() ? staff.getName() + words : words + staff.getName();
}

} // namespace

void LevelStaffDialogLayer::floorsSelected(LevelInfo& floors) {
    // Held by Ref, because showData later gives the rows new LevelInfo objects.
    selectedFloors_ = &floors;
    const auto card = CreateLayer<StaffInfoDialogLayer>();
    if (Staff* manager = floors.getStaff()) {
        card->showOnly(manager);
        card->setTextButtonText(Msg::DismissButton);
    } else {
        card->setData(getWorld().progression->getOpenedStaffs(false, getWorld()));
        // Set before showData, so that the card is filled in hire mode.
        card->isHireMode = true;
        card->showData();
        card->setTextButtonText(Msg::HireButton);
    }
    card->setTextButtonVisible(true);
    openSubDialog(card, this);
}

void LevelStaffDialogLayer::selectedStaffInfoCallback(DialogLayer* card, Staff* staff) {
    card->dismissDialog();
    // Whether the chosen pair had a manager tells a dismissal from a hire.
    const std::string outcome = selectedFloors_->getStaff() ? dismiss(*staff) : hire(*staff);
    openSubDialog(CreateLayer<MessageDialogLayer>(Msg::Info, outcome), this);
    showData();
}

std::string LevelStaffDialogLayer::hire(Staff& staff) {
    const GameCenter& center = *getWorld().gameCenter;
    // Money equal to the cost is enough: with a cost of 500, 500 hires and 499 returns before the
    // delegate is called.
    if (center.getMoney() < staff.hireCost) {
        return Language::load(Msg::NotEnoughMoneyToHire);
    }
    if (auto* delegate = getDelegateAs<LevelStaffDialogLayerDelegate>()) {
        delegate->staffEmployedCallback(&staff, selectedFloors_, this);
    }
    return fmt::format("{} {} {} {}", Language::load(Msg::HiredBeforeCenter), center.getName(),
                       Language::load(Msg::HiredAfterCenter),
                       phraseName(staff, Msg::HiredNameGender1, Msg::HiredNameGender0));
}

std::string LevelStaffDialogLayer::dismiss(Staff& staff) {
    if (auto* delegate = getDelegateAs<LevelStaffDialogLayerDelegate>()) {
        delegate->staffDismissedCallback(&staff);
    }
    return fmt::format("{} {}",
                       phraseName(staff, Msg::DismissedNameGender1, Msg::DismissedNameGender0),
                       Language::load(Msg::DismissedEnd));
}

// The staff card's back button, or the message's confirm.
void LevelStaffDialogLayer::dialogLayerItemSelectCallback(DialogLayer* dialog, TAG /*tag*/) {
    dialog->dismissDialog();
    // Reads and clears the flag in one step, so it holds the list back for one closing only.
    setVisible(!std::exchange(isKeepHidden, false));
}

} // namespace kelvaro
