/*
 * Presents the month's sales, expenses and profit under its season picture and date, revealing the
 * rows one after another.
 */
#include "dialogs/people/monthly_dialog_layer.h"

#include "model/world/game_time.h"
#include "shell/kit/season_image.h"

namespace kelvaro {
namespace {

constexpr Color kExpensesGrey{56, 63, 55};

} // namespace

void MonthlyDialogLayer::init(const GameTime& time, int sales, int expenses, int profit) {
    DialogLayer::init(Frame::Small);
    showOnlyButtons({CONFIRM});
    addSprite({.image = getSeasonImage(time.getSeason()), .at = artwork(163, 117)});
    addLabel({.text = time.getTimeText(), .color = kWhite, .at = artwork(254, 117)});
    addRow(Msg::Sales, sales, kValueBlue, 151, 0.1f);
    addRow(Msg::Expenses, expenses, kExpensesGrey, 174, 1.1f);
    // Only a loss turns red; a profit of exactly 0 stays blue. The delays of 0.1, 1.1 and 2.1
    // bring in the rows one second apart.
    addRow(Msg::Profit, profit, profit < 0 ? kWarningRed : kValueBlue, 207, 2.1f);
}

void MonthlyDialogLayer::addRow(Msg caption, int amount, Color color, float y, float delay) {
    // Caption and amount share a parent, so one call reveals both.
    Node* row = getContent().addChild(Node::create());
    // Qualified because the member addLabel would otherwise hide the function that takes a parent
    // node.
    kelvaro::addLabel(*row, {.text = Language::load(caption) + ":",
                             .at = artwork(155, y),
                             .anchor = anchor::kLeft,
                             .maxWidth = 82});
    kelvaro::addLabel(*row, {.text = Utils::getFormatMoneyStr(amount),
                             .color = color,
                             .at = artwork(337, y),
                             .anchor = anchor::kRight,
                             .maxWidth = 98});
    row->setVisible(false);
    // The action runs on the dialog, whose content holds the row that the lambda points to.
    runAction(Action().delay(delay).call([row] { row->setVisible(true); }));
}

} // namespace kelvaro
