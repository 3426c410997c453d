/*
 * Sorts what can be built into three tabs and shows one of them at a time as catalogue rows. init
 * fills the tabs, then adds their buttons, then selects the first tab; the order matters, because
 * a button reads its tab's hasNew as it is made and the switch needs the buttons to exist. From
 * then on catalogChangedCallback swaps tabs, fillRow reads the entries of the current one, and a
 * confirmed row goes to the delegate.
 */
#include "dialogs/construction/build_dialog_layer.h"

#include "dialogs/construction/delegates.h"
#include "model/objects/action_object.h"
#include "model/objects/bridge.h"
#include "model/world/game_world.h"

#include <fmt/core.h>

#include <utility>

namespace kelvaro {
namespace {

BuildDialogLayer::TAG getCatalogOf(const Game& machine) {
    switch (machine.objectType->type) {
    case ObjectType::kFacility:
        return BuildDialogLayer::FACILITIES;
    case ObjectType::kSpecial:
        return BuildDialogLayer::SPECIALS;
    // A type with no case of its own lands among the arcades.
    default:
        return BuildDialogLayer::ARCADES;
    }
}

Ref<Sprite> createIcon(const CenterObject& entry) {
    Ref<Sprite> icon = Sprite::create(entry.imageName, kIconRect);
    if (const auto* stair = dynamic_cast<const Stair*>(&entry); stair && stair->isEscalator()) {
        // Its front rail is a picture of its own.
        addSprite(*icon, {.image = "srair_lv2.png", .rect = Rect{0, 0, 26, 32}, .at = {11, 15}});
    }
    return icon;
}

} // namespace

void BuildDialogLayer::init(GameWorld* world) {
    CatalogDialogLayer::init();
    listBuildingParts(*world);
    listMachines(*world);

    Menu& menu = addMenu();
    menu.setTag(TAB_MENU);
    addTabButton(menu, FACILITIES, Msg::FacilitiesTab, artwork(154, 62));
    addTabButton(menu, ARCADES, Msg::ArcadesTab, artwork(243, 62));
    addTabButton(menu, SPECIALS, Msg::SpecialsTab, artwork(332, 62));
    // currentCatalog_ already holds FACILITIES, so this first call deselects and reselects the
    // same button before it shows the list.
    catalogChangedCallback(FACILITIES);
}

void BuildDialogLayer::listBuildingParts(GameWorld& world) {
    Progression& registry = *world.progression;
    auto& facilities = getTab(FACILITIES).entries;
    facilities = {
        ActionObject::create(ActionObject::BuildAction::Remove),
        ActionObject::create(ActionObject::BuildAction::Move),
        Hallway::create(),
        Stair::create("srair_lv1.png", 1, Stair::StairType::Stair, Stair::Direction::Left),
    };
    if (registry.isEscalatorOpened) {
        facilities.emplace_back(Stair::create("srair_lv2b.png", 1, Stair::StairType::Escalator,
                                              Stair::Direction::Left));
        // The exchange marks the escalator as seen while it reads the old flag: at 0 the badge
        // shows, and the next catalogue finds 1 and leaves it off.
        facilities.back()->newBadge = !std::exchange(registry.isEscalatorSeen, 1);
    }
    if (registry.isBridgeOpened && !world.gameCenter->getIsHasBridge()) {
        Tab& specials = getTab(SPECIALS);
        specials.entries.emplace_back(Bridge::create());
        // A plain assignment will do here, because listMachines runs later and only adds to the
        // flag.
        specials.hasNew = specials.entries.back()->newBadge = !registry.isBridgeBuilt;
    }
}

void BuildDialogLayer::listMachines(const GameWorld& world) {
    for (Game* machine : world.progression->getOpenedGames(false, false, true)) {
        Tab& tab = getTab(getCatalogOf(*machine));
        tab.entries.emplace_back(machine);
        // Or-ed in, so that a machine without a badge can't clear what the bridge or an earlier
        // machine has set.
        tab.hasNew |= machine->newBadge;
    }
}

void BuildDialogLayer::addTabButton(Menu& menu, TAG tag, Msg name, Point at) {
    const LabelPlan caption{
        .text = name, .size = 20, .color = kWhite, .at = {44.5f, 18}, .maxWidth = 78};
    Tab& tab = getTab(tag);
    tab.button =
        addButton(menu, {.image = "tab_btn.png",
                         .pressedImage = "tab_btn_on.png",
                         .caption = caption,
                         .at = at,
                         .tag = tag,
                         .action = [this, tag](MenuItem&) { catalogChangedCallback(tag); }});
    // Visibility is settled once, here; a later change to hasNew would not reach the button.
    kelvaro::addSprite(*tab.button, {.image = "new.png", .at = {78, 35}})->setVisible(tab.hasNew);
}

void BuildDialogLayer::catalogChangedCallback(TAG tag) {
    // The exchange stores the new tag and returns the old one, so the pager's page is saved with
    // the tab being left before showList changes it.
    Tab& previous = getTab(std::exchange(currentCatalog_, tag));
    previous.page = pager_.getPage();
    previous.button->setSelected(false);

    const Tab& tab = getTab(tag);
    tab.button->setSelected(true);
    // Goes back to the page saved for this tab, or to 0 if it has not been opened yet.
    showList(tab.entries.size(), tab.page);
}

void BuildDialogLayer::fillRow(CustomCell2& row, std::size_t index) {
    CenterObject* entry = getTab(currentCatalog_).entries[index];
    row.setCellContent({
        .icon = createIcon(*entry),
        .title = entry->getName(),
        .valueA = fmt::format("{} {}", entry->width, Language::load(Msg::WidthUnit)),
        .valueB = Utils::getFormatMoneyStr(entry->price),
        .object = entry,
    });
    row.setIsNew(entry->newBadge);
}

void BuildDialogLayer::confirmButtonCell2Callback(CustomCell2* /*cell*/, Counted* userObject) {
    if (auto* delegate = getDelegateAs<BuildDialogLayerDelegate>()) {
        delegate->buildDialogLayerBuildArcadeCallback(this, static_cast<CenterObject*>(userObject));
    }
}

} // namespace kelvaro
