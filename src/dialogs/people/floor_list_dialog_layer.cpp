/*
 * Shows the center's floors in pairs, each with its manager or as vacant. The pairs are worked out
 * anew from the world on every showData, and each filled row carries its LevelInfo. Confirming a
 * row passes that object to the subclass through floorsSelected.
 */
#include "dialogs/people/floor_list_dialog_layer.h"

#include "model/world/game_world.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

constexpr Color kHeaderGrey{115, 115, 115};
constexpr int kLowerBasement = -1;

std::vector<Ref<LevelInfo>> loadData(const GameWorld& world) {
    const GameCenter& center = *world.gameCenter;
    const bool hasBasement = world.progression->isBasementOpened && center.hasUnderground;
    const int topFloor = center.getCenterLevel() - 1;

    std::vector<Ref<LevelInfo>> pairs;
    // Steps through the lower floor of each pair. At center level 5 the top floor is 4, giving 1-2
    // and 3-4; an open basement puts the pair -1 and 0 in front.
    for (int floor = hasBasement ? kLowerBasement : 1; floor <= topFloor; floor += 2) {
        const Ref<LevelInfo> pair = LevelInfo::create();
        pair->lowerFloor = floor;
        pair->upperFloor = floor + 1;
        // Managers are looked up by the pair's rows, not by its floor numbers.
        pair->setStaff(world.aiManager->findStaffByLevels(pair->lowerRow(), pair->upperRow()));
        pairs.push_back(pair);
    }
    return pairs;
}

std::string nameFloor(int floor) {
    // Floor 0 is B1 and floor -1 is B2, so the basement pair reads "B2 - B1".
    return floor > 0 ? std::to_string(floor) : fmt::format("B{}", 1 - floor);
}

std::string nameFloors(const LevelInfo& pair) {
    return fmt::format("{}: {} - {}", Language::load(Msg::Floor), nameFloor(pair.lowerFloor),
                       nameFloor(pair.upperFloor));
}

} // namespace

void FloorListDialogLayer::init(const GameWorld* world, Vacancies vacancies) {
    DialogLayer::init();
    gameWorld_ = world;
    vacancies_ = vacancies;
    showOnlyButtons({BACK});
    addTitle(Msg::FloorManagersTitle);
    addLabel({.text = Msg::FloorsColumn, .size = 14, .color = kHeaderGrey, .at = artwork(184, 89)});
    addLabel({.text = Msg::Manager, .size = 14, .color = kHeaderGrey, .at = artwork(304, 89)});

    Point place = artwork(241, 111);
    for (CustomCell4*& row : rows_) {
        row = getContent().addChild(CustomCell4::create(this));
        row->setPosition(place);
        place.y -= 30;
    }
    showData();
}

void FloorListDialogLayer::showData() {
    const std::vector<Ref<LevelInfo>> pairs = loadData(*gameWorld_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        CustomCell4& row = *rows_[i];
        row.setIsShow(i < pairs.size());
        row.getButton()->setVisible(i < pairs.size());
        // Skips unused rows before pairs[i] would be read past its end.
        if (i >= pairs.size()) {
            continue;
        }
        const Staff* manager = pairs[i]->getStaff();
        row.setCellContent(nameFloors(*pairs[i]),
                           manager ? manager->getName() : Language::load(Msg::Vacant), pairs[i]);
        row.setBtnWhiteBg(!manager);
        // A managed pair can always be chosen, a vacant one only if the subclass enabled
        // vacancies.
        row.setEnabled(manager || vacancies_ == Vacancies::Enabled);
    }
}

void FloorListDialogLayer::confirmButtonCell4Callback(CustomCell4* /*cell*/, Counted* userObject) {
    floorsSelected(*static_cast<LevelInfo*>(userObject));
}

} // namespace kelvaro
