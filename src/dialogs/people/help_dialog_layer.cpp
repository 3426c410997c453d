/*
 * Shows one help text per page, reusing a single title and body label.
 */
#include "dialogs/people/help_dialog_layer.h"

namespace kelvaro {
namespace {

// Pages map onto consecutive Msg values, so those from HelpGoal to HelpSaving must stay together
// and in reading order.
constexpr int kFirstPage = static_cast<int>(Msg::HelpGoal);
constexpr int kLastPage = static_cast<int>(Msg::HelpSaving);

} // namespace

void HelpDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    title_ = addTitle({});
    body_ = addLabel({.box = {200, 0}});
    addMascot();
    showList(kLastPage - kFirstPage + 1);
}

void HelpDialogLayer::showPage() {
    title_->setString(withPageCount(Msg::Help));
    body_->setString(Language::loadWithNewLine(static_cast<Msg>(kFirstPage + pager_.getPage())));
}

} // namespace kelvaro
