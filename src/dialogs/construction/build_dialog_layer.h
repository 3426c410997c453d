#pragma once

#include "model/objects/center_object.h"
#include "shell/kit/catalog_dialog_layer.h"

#include <array>
#include <vector>

namespace kelvaro {

class GameWorld;

/// The build catalogue: the tools, the building's parts and every open machine type, on three
/// tabs. It only reports the pick, a fresh object; its delegate checks the money and closes it.
class BuildDialogLayer : public CatalogDialogLayer {
public:
    enum TAG { TAB_MENU = 300, FACILITIES = 301, ARCADES = 302, SPECIALS = 303 };

    void init(GameWorld* world);

private:
    struct Tab {
        std::vector<Ref<CenterObject>> entries;
        bool hasNew = false;
        /// Where the tab was left.
        int page = 0;
        MenuItem* button = nullptr;
    };

    Tab& getTab(TAG tag) { return tabs_[tag - FACILITIES]; }
    void listBuildingParts(GameWorld& world);
    void listMachines(const GameWorld& world);
    void addTabButton(Menu& menu, TAG tag, Msg name, Point at);
    void catalogChangedCallback(TAG tag);

    void fillRow(CustomCell2& row, std::size_t index) override;
    void confirmButtonCell2Callback(CustomCell2* cell, Counted* userObject) override;

    std::array<Tab, 3> tabs_;
    TAG currentCatalog_ = FACILITIES;
};

} // namespace kelvaro
