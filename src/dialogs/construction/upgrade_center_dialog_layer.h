#pragma once

#include "data/table_records.h"
#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class GameWorld;

/// The four goals of the next star, each with a tick or a cross, and the button that claims it.
class UpgradeCenterDialogLayer : public DialogLayer {
public:
    void init(GameWorld* world);

private:
    struct Goal;

    void addGoal(const Goal& goal);
    void addRequiredGame(const UpgradeData* goals, bool isMet);
    void addMark(Point place, bool isMet);
    void textButtonSelected();
};

} // namespace kelvaro
