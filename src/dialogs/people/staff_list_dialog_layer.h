#pragma once

#include "dialogs/people/floor_list_dialog_layer.h"

namespace kelvaro {

/// The list from which a manager is picked for a change of job.
class StaffListDialogLayer : public FloorListDialogLayer {
public:
    void init(const GameWorld* world) { FloorListDialogLayer::init(world, Vacancies::Disabled); }

private:
    void floorsSelected(LevelInfo& floors) override;
};

} // namespace kelvaro
