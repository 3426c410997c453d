#pragma once

#include "model/world/save_slot.h"
#include "shell/kit/dialog_layer.h"

#include <string>

namespace kelvaro {

/// The short screen between the title and a game. A save that cannot be read leads back instead.
class LoadingLayer : public DialogLayer, public virtual DialogLayerDelegate {
public:
    /// `name` is that of a new game's center.
    static Ref<Scene> scene(SaveSlot slot, SaveType type, bool isNew, const std::string& name) {
        return CreateScene<LoadingLayer>(slot, type, isNew, name);
    }

    void init(SaveSlot slot, SaveType type, bool isNew, const std::string& name);
    /// The confirm of the card that tells of a damaged save.
    void dialogLayerItemSelectCallback(DialogLayer* dialog, TAG tag) override;

private:
    void refreshLoadTitle();
    void loadCenterScene(SaveSlot slot, SaveType type, bool isNew, const std::string& name);

    Label* label_ = nullptr;
    std::size_t dots_ = 0;
};

} // namespace kelvaro
