/*
 * Builds a row's button and content node; `addRowButton` must run before `getContent` or
 * `setIsShow`, which dereference what it creates.
 */
#include "shell/kit/list_row.h"

namespace kelvaro {

void ListRow::addRowButton(ButtonPlan plan) {
    // Overwrites an action that the caller put in the plan.
    plan.action = [this](MenuItem&) { confirmButtonCallback(); };
    menu_ = addChild(Menu::create());
    button_ = addButton(*menu_, plan);
    content_ = addChild(Node::create());
}

void ListRow::setIsShow(bool show) {
    content_->setVisible(show);
    menu_->setEnabled(show);
}

} // namespace kelvaro
