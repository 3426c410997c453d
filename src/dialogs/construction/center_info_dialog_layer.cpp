/*
 * Lays out a single page from the values that the world holds when init runs. addStars colours a
 * row of stars by the center's level, and addFigures pairs captions with boxed numbers from the
 * center and from the people manager. No label or value is kept, so nothing here refreshes a page
 * that is already open.
 */
#include "dialogs/construction/center_info_dialog_layer.h"

#include "model/world/game_world.h"

#include <array>

namespace kelvaro {
namespace {

constexpr Rect kStarRect{535, 120, 22, 21};
// One x for each star level. If kTopStarLevel grows without a new entry here, the extra star lands
// at x 0.
constexpr std::array<float, GameCenter::kTopStarLevel> kStarColumns{245, 268, 291, 313, 336};

/// The box that a value stands in, and the place and room of its caption from there.
struct BoxStyle {
    std::string_view image;
    // Added to the box's own place: kWide moves its caption 120 to the left, the other two shift
    // theirs by 20 in y only.
    Point captionOffset;
    float captionWidth;
};

constexpr BoxStyle kNarrow{"box_6621.png", {0, 20}, 72};
constexpr BoxStyle kMedium{"box_8321.png", {0, 20}, 84};
constexpr BoxStyle kWide{"box_15621.png", {-120, 0}, 78};

struct Figure {
    Msg caption{};
    std::string value;
    BoxStyle box;
    Point at;
};

} // namespace

void CenterInfoDialogLayer::init(GameWorld* world) {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});

    const GameCenter& center = *world->gameCenter;
    addTitle(Msg::CenterInfo);
    addFramedPicture({.image = "game_center.png", .at = artwork(142, 111)})->setScale(0.8f);
    addLabel({.text = center.getName(),
              .size = 20,
              .at = artwork(294, 99),
              .maxWidth = 140,
              .minSize = kSmallestNameSize});
    addStars(center.getStarLevel());
    addFigures(*world);
}

void CenterInfoDialogLayer::addStars(int starLevel) {
    int star = 0;
    for (const float x : kStarColumns) {
        // star is raised before it is compared, so it counts from 1: at level 3 the first three
        // are white and the others black, and at level 0 all are black.
        addSprite({.image = "menu.png", .rect = kStarRect, .at = artwork(x, 119)})
            ->setColor(++star <= starLevel ? kWhite : kBlack);
    }
}

void CenterInfoDialogLayer::addFigures(const GameWorld& world) {
    const GameCenter& center = *world.gameCenter;
    const AIManager& people = *world.aiManager;
    const auto money = [](int amount) { return Utils::getFormatMoneyStr(amount); };
    // The two counts are added, so 2 floors down and 5 up are shown as 7.
    const int floors = center.getCenterDownLevelCount() + center.getCenterUpLevelCount();
    const std::size_t visitors = people.getCenterClients().size();
    // A ninth row will not compile until the size is raised, but a removed row leaves an empty
    // Figure that the loop below would still draw.
    const std::array<Figure, 8> figures{{
        {Msg::Money, money(center.getMoney()), kMedium, artwork(165, 159)},
        {Msg::Fans, std::to_string(people.getFansCount()), kNarrow, artwork(251, 159)},
        {Msg::StaffCount, std::to_string(people.getStaffCount()), kNarrow, artwork(327, 159)},
        {Msg::FloorCount, std::to_string(floors), kMedium, artwork(165, 203)},
        {Msg::MachineCount, std::to_string(center.getGameCount()), kNarrow, artwork(251, 203)},
        {Msg::VisitorCount, std::to_string(visitors), kNarrow, artwork(327, 203)},
        {Msg::TotalUpkeep, money(center.getTotalMaintainCost()), kWide, artwork(279, 234)},
        {Msg::TotalSalaries, money(people.getTotalStaffSalary()), kWide, artwork(279, 262)},
    }};
    for (const Figure& figure : figures) {
        addLabel({.text = figure.caption,
                  .at = figure.at + figure.box.captionOffset,
                  .maxWidth = figure.box.captionWidth});
        addBoxedValue({.box = figure.box.image, .text = figure.value, .at = figure.at});
    }
}

} // namespace kelvaro
