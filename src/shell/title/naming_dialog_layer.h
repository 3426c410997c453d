#pragma once

#include "engine/widgets/text_field.h"
#include "model/world/save_slot.h"
#include "shell/kit/dialog_layer.h"

#include <string>

namespace kelvaro {

/// Asks for the name of a new center. The typing is done in a dialog of the host's, which a tap on
/// the name box opens.
class NamingDialogLayer : public DialogLayer {
public:
    enum ItemTag { NameField = 10001, OkButton = 10002, CancelButton = 10003, Hint = 10004 };

    void init(SaveSlot slot, const std::string& defaultName);
    void update(float dt) override;

    /// Where the game is to start.
    SaveSlot getSlot() const { return slot_; }

private:
    void onTextFieldClickedCallback();
    void onOkButtonClickedCallback();
    void onCancelButtonClickedCallback();

    SaveSlot slot_ = SaveSlot::First;
    TextField* field_ = nullptr;
    Label* hint_ = nullptr;
};

class NamingDialogLayerDelegate : public virtual DialogLayerDelegate {
public:
    /// After either answer the dialog closes itself.
    virtual void namedCenterCallback(NamingDialogLayer* dialog, const std::string& name) = 0;
    virtual void namedCenterCancelCallback(NamingDialogLayer* dialog) = 0;

protected:
    ~NamingDialogLayerDelegate() = default;
};

} // namespace kelvaro
