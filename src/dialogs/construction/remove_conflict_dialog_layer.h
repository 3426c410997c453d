#pragma once

#include "model/center/game_center.h"
#include "shell/kit/dialog_layer.h"

namespace kelvaro {

/// Asks which to remove from a cell that holds both a machine and a stair.
class RemoveConflictDialogLayer : public DialogLayer {
public:
    enum TAG { MACHINE = 3002, STAIR = 3003 };

    void init(Game* machine, Stair* stair);

private:
    void addChoice(const Ref<CenterObject>& object, GameCenter::RemoveChoice which, TAG tag,
                   Point at);
};

} // namespace kelvaro
