#pragma once

#include "data/db_helper.h"
#include "shell/kit/paged_dialog_layer.h"

namespace kelvaro {

class GameWorld;

/// The recipe book: one development to a page. It reopens where it was left.
class DevelopInfoDialogLayer : public PagedDialogLayer {
public:
    DevelopInfoDialogLayer() : PagedDialogLayer(1, Pager::Ends::Wrap) {}

    void init(GameWorld* world, Table<DevelopDBValue> recipes);

private:
    void showPage() override;
    void addFan(const DevelopData& recipe);
    void addMachines(const DevelopData& recipe);
    void addDemands(const DevelopData& recipe);

    GameWorld* gameWorld_ = nullptr;
    Table<DevelopDBValue> recipes_;
};

} // namespace kelvaro
