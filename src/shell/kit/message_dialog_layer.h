#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

/// What is to happen when a message card is confirmed. The card only carries it.
enum class FollowUp {
    None = 0,
    OpenCenter = 1,
    OfferHiring = 2,
    OpenUpgrade = 3,
    OpenBuild = 7,
    OpenDevelop = 8,
    OpenInvest = 9,
    OpenChangeJobs = 11,
    OpenHireStaff = 12,
    BringInvestmentVisitors = 13,
    CarryStaffOver = 15,
    BackToTitle = 17,
    NewGame = 100,
    DeleteSave = 101,
};

/// The message card: the mascot, a title and a text, with confirm and, on request, back.
class MessageDialogLayer : public DialogLayer {
public:
    void init(const Text& title, const Text& content);

    void showBackButton(bool isShown) { getButton(BACK)->setVisible(isShown); }

    FollowUp followUpAction = FollowUp::None;
};

} // namespace kelvaro
