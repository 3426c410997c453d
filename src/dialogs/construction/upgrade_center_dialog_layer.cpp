/*
 * Shows the centre's name and stars, the goals of the next star and a button to claim it. The
 * figures come from the upgrade table, but the ticks come from the flags in Progression, so
 * nothing is compared here and a tick is only as fresh as its flag. The button passes the claim on
 * to the delegate, which checks the same flags.
 */
#include "dialogs/construction/upgrade_center_dialog_layer.h"

#include "dialogs/construction/delegates.h"
#include "model/world/game_world.h"

#include <algorithm>

namespace kelvaro {

/// A column of the page: a caption over a figure over its mark.
struct UpgradeCenterDialogLayer::Goal {
    Msg caption{};
    std::string figure;
    // In label size; the sales goal uses a smaller one for its longer figure.
    float figureSize = 16;
    bool isMet = false;
    // The centre of the column in artwork coordinates. The heights are the same for all columns
    // and are set in addGoal.
    float x = 0;
    std::string_view box = "box_6621.png";
};

void UpgradeCenterDialogLayer::init(GameWorld* world) {
    DialogLayer::init();
    showOnlyButtons({BACK, TEXT_BUTTON});
    setTextButtonText(Msg::Upgrade);
    getButton(TEXT_BUTTON)->setAction([this](MenuItem&) { textButtonSelected(); });

    const GameCenter& center = *world->gameCenter;
    addTitle(Msg::UpgradeCenter);
    addSprite({.image = "box.png", .at = artwork(143, 112)});
    addSprite({.image = "game_center.png", .at = artwork(143, 112)});
    addLabel({.text = center.getName(),
              .size = 20,
              .at = artwork(294, 99),
              .maxWidth = 140,
              .minSize = kSmallestNameSize});
    addLabel({.text = Language::load(Msg::StarLevelPrefix) + std::to_string(center.getStarLevel()),
              .color = kValueBlue,
              .at = artwork(292, 117)});

    // The same limit as in upgradeButtonSelectedCallback, so the page shows the star that the
    // button would give. At the top level it shows the goals of that level itself.
    const int target = std::min(center.getStarLevel() + 1, GameCenter::kTopStarLevel);
    const auto* goals = DBHelper::findDBData<UpgradeDBValue>(target);
    const Progression& registry = *world->progression;
    // If the table has no record for the star, the figures are left empty, but the marks still
    // follow the flags.
    addGoal({.caption = Msg::SalesGoal,
             .figure = goals ? Utils::getFormatMoneyStr(goals->monthlySales) : "",
             .figureSize = 14,
             .isMet = registry.isSalesGoalMet != 0,
             .x = 168,
             .box = "box_8321.png"});
    addGoal({.caption = Msg::MachineCount,
             .figure = goals ? std::to_string(goals->gameCount) : "",
             .isMet = registry.isGameCountGoalMet != 0,
             .x = 250});
    addGoal({.caption = Msg::Fans,
             .figure = goals ? std::to_string(goals->fans) : "",
             .isMet = registry.isFansGoalMet != 0,
             .x = 325});
    addRequiredGame(goals, registry.isRequiredGameGoalMet != 0);
}

void UpgradeCenterDialogLayer::addGoal(const Goal& goal) {
    addBoxedValue({.box = goal.box,
                   .text = goal.figure,
                   .size = goal.figureSize,
                   .at = artwork(goal.x, 158)});
    const Point markPlace = artwork(goal.x, 182);
    // The box is added before the mark so that the mark lies on top. Its width also limits the
    // caption, which keeps a long one from running into the next column.
    const float width = addSprite({.image = goal.box, .at = markPlace})->getContentSize().width;
    addMark(markPlace, goal.isMet);
    addLabel({.text = goal.caption, .size = 14, .at = artwork(goal.x, 140), .maxWidth = width});
}

// The fourth goal names a machine instead of a figure, so it has a line of its own. The mark is
// drawn even when there is no record to take the name from.
void UpgradeCenterDialogLayer::addRequiredGame(const UpgradeData* goals, bool isMet) {
    addMark(artwork(278, 238), isMet);
    const auto* type =
        goals ? DBHelper::findDBData<ArcadeGameDBValue>(goals->requiredGameId) : nullptr;
    if (type) {
        addLabel({.text = Language::pick("Buy ", "購入") + Language::nameOf(*type),
                  .at = artwork(190, 240),
                  .maxWidth = 146});
    }
}

void UpgradeCenterDialogLayer::addMark(Point place, bool isMet) {
    addSprite({.image = isMet ? "tick.png" : "cross.png", .at = place});
}

// The claim is sent even if goals are unmet; the delegate closes the page and then gives the star
// or the refusal.
void UpgradeCenterDialogLayer::textButtonSelected() {
    if (auto* delegate = getDelegateAs<UpgradeCenterDialogLayerDelegate>()) {
        delegate->upgradeButtonSelectedCallback(this);
    }
}

} // namespace kelvaro
