/*
 * Shows the combos given to init one page at a time. init creates the labels and the members_ node
 * once and keeps pointers to them; showPage then rewrites them for the pager's page, and only the
 * machine pictures are removed and built again. The page is kept in the world's comboBookPage,
 * outside the dialog, so it outlives it.
 */
#include "dialogs/construction/combo_dialog_layer.h"

#include "model/world/game_world.h"

#include <fmt/core.h>

#include <utility>

namespace kelvaro {
namespace {

constexpr float kMemberSpacing = 60;
constexpr float kMembersY = 20;

} // namespace

void ComboDialogLayer::init(GameWorld* world, std::vector<Ref<GameCombo>> combos) {
    gameWorld_ = world;
    combos_ = std::move(combos);

    DialogLayer::init();
    showOnlyButtons({BACK});
    // With no combos this 0/0 stays on screen, because showPage returns before it sets a title.
    title_ = addTitle(fmt::format("{} 0/0", Language::load(Msg::Combos)));
    name_ = addLabel({.at = artwork(243, 97), .maxWidth = 240});
    members_ = getContent().addChild(Node::create());
    priceBonus_ = addBonus(Msg::Price, 146, 207);
    popularityBonus_ = addBonus(Msg::Popularity, 264, 324);
    status_ = addLabel({.at = {0, -84}, .maxWidth = 240});

    // Comes last, since showPage writes to the labels made above.
    showList(combos_.size(), world->comboBookPage);
}

Label* ComboDialogLayer::addBonus(Msg caption, float captionX, float boxX) {
    addLabel({.text = caption, .at = artwork(captionX, 209), .maxWidth = 46});
    return addBoxedValue({.box = "box_6721.png", .at = artwork(boxX, 210)});
}

void ComboDialogLayer::showPage() {
    // Nothing to index, and the saved page is left as it was.
    if (combos_.empty()) {
        return;
    }
    gameWorld_->comboBookPage = pager_.getPage();
    const GameCombo& combo = *combos_[pager_.getPage()];
    title_->setString(withPageCount(Msg::Combos));
    name_->setString(Language::nameOf(combo));
    showMembers(combo);
    priceBonus_->setString('+' + Utils::getFormatMoneyStr(combo.priceBonus));
    popularityBonus_->setString(fmt::format("+{}", combo.popularBonus));

    const bool isFormed = gameWorld_->gameCenter->checkComboInCenter(&combo);
    status_->setString(Language::load(isFormed ? Msg::ComboFormed : Msg::ComboNotFormed));
    status_->setColor(isFormed ? kBlack : kWarningRed);
}

void ComboDialogLayer::showMembers(const GameCombo& combo) {
    const int count = combo.getGameCount();
    members_->removeAllChildren();
    // Centres the row on x 0: three machines start at -60 and stand at -60, 0 and 60, while two
    // stand at -30 and 30.
    members_->setPosition({-kMemberSpacing * static_cast<float>(count - 1) / 2, kMembersY});
    for (int i = 0; i < count; ++i) {
        const auto* type = DBHelper::findDBData<ArcadeGameDBValue>(combo.memberIds[i]);
        if (!type) {
            // An unknown id leaves a gap, since count and x still allow for it.
            continue;
        }
        const float x = kMemberSpacing * static_cast<float>(i);
        // A machine not yet developed is greyed, but its name is still shown.
        const bool isOpened = gameWorld_->progression->checkGameIsDeveloped(type->id);
        kelvaro::addSprite(*members_, {.image = type->image.str(), .rect = kIconRect, .at = {x, 0}})
            ->setColor(isOpened ? kWhite : kPressedGrey);
        // A long name takes a second line.
        kelvaro::addLabel(*members_, {.text = Language::nameOf(*type),
                                      .size = 10,
                                      .at = {x, -17},
                                      .anchor = anchor::kTop,
                                      .box = {kMemberSpacing - 4, 24}});
    }
}

} // namespace kelvaro
