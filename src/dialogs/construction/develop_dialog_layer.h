#pragma once

#include "data/game_formula.h"
#include "dialogs/construction/arcade_list_dialog_layer.h"
#include "dialogs/people/staff_info_dialog_layer.h"

#include <array>

namespace kelvaro {

class GameWorld;

/// Plans a development: up to four staff and a base machine, with the cost and the odds.
class DevelopDialogLayer : public DialogLayer,
                           public StaffInfoDialogLayerDelegate,
                           public ArcadeListDialogLayerDelegate {
public:
    /// The other three staff slots follow the first.
    enum TAG { FIRST_STAFF_SLOT = 1100, GAME_SLOT = 1104 };

    void init(GameWorld* world);

private:
    struct StaffSlot {
        MenuItem* item = nullptr;
        /// A silhouette while the slot is empty.
        Sprite* figure = nullptr;
        Ref<Staff> staff;
    };

    void addStaffSlots();
    void addGameSlot();
    void addFigures();

    void staffItemClickedCallback(StaffSlot& slot);
    void gameItemClickedCallback();
    void selectedStaffInfoCallback(DialogLayer* card, Staff* staff) override;
    void selectedArcadeCallback(DialogLayer* picker, Game* game) override;
    void dialogLayerItemSelectCallback(DialogLayer* dialog, DialogLayer::TAG tag) override;
    void dismissDialogCallback(DialogLayer::TAG tag) override;

    GameFormula::Team getTeam() const;
    /// The cost, the odds, and OK once there is someone to work and something to work on.
    void showProspects();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { updateCursorPosition(touch.location); }
    void touchEnded(const Touch& touch) override { updateCursorPosition(touch.location); }
    void updateCursorPosition(Point location);

    GameWorld* gameWorld_ = nullptr;
    std::array<StaffSlot, std::tuple_size_v<GameFormula::Team>> staffSlots_;
    /// The one that the open staff card will fill.
    StaffSlot* pendingSlot_ = nullptr;
    Ref<Game> chosenGame_;

    Menu* slotMenu_ = nullptr;
    Sprite* gamePicture_ = nullptr;
    Label* costLabel_ = nullptr;
    Label* rateLabel_ = nullptr;
    Node* cursorNode_ = nullptr;
};

} // namespace kelvaro
