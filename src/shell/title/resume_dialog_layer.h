#pragma once

#include "model/world/save_slot.h"
#include "shell/kit/message_dialog_layer.h"
#include "shell/kit/paged_dialog_layer.h"

namespace kelvaro {

class SaveCard;

/// Shows one save slot at a time, and tells its delegate which game the player wants.
class ResumeDialogLayer : public PagedDialogLayer, public virtual DialogLayerDelegate {
public:
    using Slot = SaveSlot;
    using SaveType = kelvaro::SaveType;

    enum ItemTag {
        NewGameOption = 709,
        ContinueOption = 710,
        DeleteOption = 711,
        AutomaticCard = 714,
        ManualCard = 715,
    };

    ResumeDialogLayer() : PagedDialogLayer(1, Pager::Ends::Wrap) {}

    void init();
    /// The answer of a confirmation card.
    void dialogLayerItemSelectCallback(DialogLayer* dialog, TAG tag) override;

protected:
    void showPage() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Slot getSlot() const { return static_cast<Slot>(pager_.getPage()); }
    void addCards();
    void addOptions();
    void showOptions(bool isShown);
    void setCursorPositionToLatestSave();
    void updateCursorPosition(Point inScene);
    void pointAt(const Node& item);

    void resumeAutoSaveCallback();
    void resumeSaveCallback();
    void continueCallback();
    void newGameCallback();
    void deleteCallback();
    void askToConfirm(Msg question, FollowUp followUp);
    void startNewGame();
    /// The manual one; an automatic save cannot be deleted.
    void deleteSave();

    Label* title_ = nullptr;
    Menu* cards_ = nullptr;
    SaveCard* automaticCard_ = nullptr;
    SaveCard* manualCard_ = nullptr;
    /// What can be done with a manual save; open until the next touch ends.
    Menu* options_ = nullptr;
    Node* cursor_ = nullptr;
};

class ResumeDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    virtual void resumeDialogLayerAutoSaveCallback(ResumeDialogLayer* dialog, SaveSlot slot) = 0;
    /// A new game in the slot, or else its manual save.
    virtual void resumeDialogLayerSaveCallback(ResumeDialogLayer* dialog, SaveSlot slot,
                                               bool isNew) = 0;

protected:
    ~ResumeDialogLayerDelegate() = default;
};

} // namespace kelvaro
