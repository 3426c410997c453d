/*
 * Keeps pointers to two prebuilt page nodes and the title, so that turning a page creates nothing
 * new.
 */
#pragma once

#include "shell/kit/paged_dialog_layer.h"

namespace kelvaro {

/// The two pages of credits.
class CreditDialogLayer : public PagedDialogLayer {
public:
    CreditDialogLayer() : PagedDialogLayer(1, Pager::Ends::Wrap) {}

    void init();

private:
    void showPage() override;

    Label* title_ = nullptr;
    Node* firstPage_ = nullptr;
    Node* secondPage_ = nullptr;
};

} // namespace kelvaro
