/*
 * Holds the two labels that are rewritten on each page turn, with one message to a page.
 */
#pragma once

#include "shell/kit/paged_dialog_layer.h"

namespace kelvaro {

/// The help pages.
class HelpDialogLayer : public PagedDialogLayer {
public:
    HelpDialogLayer() : PagedDialogLayer(1, Pager::Ends::Wrap) {}

    void init();

private:
    void showPage() override;

    Label* title_ = nullptr;
    Label* body_ = nullptr;
};

} // namespace kelvaro
