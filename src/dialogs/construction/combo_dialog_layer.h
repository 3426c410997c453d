#pragma once

#include "data/game_combo.h"
#include "shell/kit/paged_dialog_layer.h"

#include <vector>

namespace kelvaro {

class GameWorld;

/// The combo book: a combo to a page, with its machines, its bonuses and whether the center has it.
/// It opens where this game last left it.
class ComboDialogLayer : public PagedDialogLayer {
public:
    ComboDialogLayer() : PagedDialogLayer(1, Pager::Ends::Wrap) {}

    void init(GameWorld* world, std::vector<Ref<GameCombo>> combos);

private:
    Label* addBonus(Msg caption, float captionX, float boxX);
    void showPage() override;
    void showMembers(const GameCombo& combo);

    GameWorld* gameWorld_ = nullptr;
    std::vector<Ref<GameCombo>> combos_;
    Label* title_ = nullptr;
    Label* name_ = nullptr;
    Node* members_ = nullptr;
    Label* priceBonus_ = nullptr;
    Label* popularityBonus_ = nullptr;
    Label* status_ = nullptr;
};

} // namespace kelvaro
