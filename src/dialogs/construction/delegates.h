/*
 * Declares the callbacks through which dialogs hand a choice to their delegate. Each interface
 * inherits DialogLayerDelegate virtually, so a class that implements several of them still has a
 * single base and one set of its callbacks.
 */
#pragma once

// What the construction dialogs ask of the play screen.

#include "data/game_formula.h"
#include "model/center/game_center.h"
#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class Investment;

class BuildDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void buildDialogLayerBuildArcadeCallback(DialogLayer* catalog,
                                                     CenterObject* object) = 0;
};

class RemoveConflictDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void removeObjectCallback(DialogLayer* chooser, CenterObject* object,
                                      GameCenter::RemoveChoice which) = 0;
};

class ArcadeLevelUpDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void selectedGameLevelUpCallback(DialogLayer* dialog, Game* game) = 0;
};

class DevelopDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    // Carries no dialog to close: DevelopDialogLayer dismisses itself after this call. The team
    // has a null for each empty place, and source is set, as OK stays hidden until a machine is
    // chosen.
    virtual void developGameCallback(const GameFormula::Team& team, Game* source) = 0;
};

class InvestListDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void selectedInvestmentCallback(DialogLayer* list, Investment* investment) = 0;
};

class UpgradeCenterDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void upgradeButtonSelectedCallback(DialogLayer* page) = 0;
};

} // namespace kelvaro
