/*
 * Rewards the player when a visitor becomes a fan. Each reward that applies changes the model and
 * puts its own card on the stack, and the announcement of the new fan goes on last, so the player
 * reads that first and then works down through money, machine, invited friend and possible new
 * staff. The fan count is checked on the way; it can meet the goal of the next star and arm
 * notices that the calendar shows on a later day.
 */
#include "shell/play/center_scene.h"

#include "model/people/client.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelvaro {
namespace {

/// A special visitor's id less this is its id as a staff member.
constexpr int kSpecialToStaffId = 82;

} // namespace

// The cards are read in the reverse of this order.
void CenterScene::getNewFansCallback(Client* fan) {
    if (AIManager::checkClientIsSpecial(*fan)) {
        // A special visitor with id 85 becomes available as staff member 3.
        getProgression().openNewItem(ItemType::Staff, fan->id - kSpecialToStaffId);
        showNotice(Msg::SpecialFanForHire);
    }
    bringFanRewardClient(*fan);
    openFanRewardGame(*fan);
    payFanRewardMoney(*fan);
    countFans();

    ResultDialogLayer* card = showResultDialog();
    card->setContentTitle(Msg::NewFan);
    card->setContentSubtitle(fan->getName());
    card->setBg("shine.png", {0, 0, 265, 67});
    card->setIcon(fan->sheet, kPortraitRect);
    card->setMessage(Msg::BecameFan);
    // Result cards do not pause by themselves, so one call here stops the game for the whole
    // stack.
    pauseScene();
}

void CenterScene::bringFanRewardClient(const Client& fan) {
    const Client* friendOfFan = getPeople().activeClientWithId(fan.fanRewardClient);
    // No card goes up unless the people's manager finds the friend among its active clients.
    if (!friendOfFan) {
        return;
    }
    ResultDialogLayer* card = showResultDialog();
    card->setContentTitle(Language::join(
        Language::join(fan.getName(), Language::load(Msg::FanInvited)), friendOfFan->getName()));
    card->setIcon(friendOfFan->sheet, kPortraitRect);
    card->setMessage(Msg::FanBroughtVisitor);
}

void CenterScene::openFanRewardGame(const Client& fan) {
    const auto* type = DBHelper::findDBData<ArcadeGameDBValue>(fan.fanRewardGame);
    // A fan whose reward matches no machine in the data brings none.
    if (!type) {
        return;
    }
    getProgression().openNewItem(ItemType::Game, type->id);
    getProgression().hasNewBuild = true;

    ResultDialogLayer* card = showResultDialog();
    card->setContentTitle(Language::join(Language::load(Msg::Machine), Language::nameOf(*type)));
    card->setIcon(type->image.str(), kIconRect);
    card->setMessage(Msg::FanBroughtMachine);
}

void CenterScene::payFanRewardMoney(const Client& fan) {
    // Zero means no gift, and a negative amount must not take money away.
    if (fan.fanRewardMoney <= 0) {
        return;
    }
    getCenter().addMoney(fan.fanRewardMoney, true);

    ResultDialogLayer* card = showResultDialog();
    card->setContentTitle(Language::join(Language::load(Msg::NewFan), fan.getName()));
    card->setIcon(fan.sheet, kPortraitRect);
    card->setMessage(fmt::format("{} ${}{}", Language::load(Msg::FanGiftPrefix), fan.fanRewardMoney,
                                 Language::load(Msg::FanGiftSuffix)));
}

void CenterScene::countFans() {
    const int fans = getPeople().getFansCount();
    // At 2 stars the goal is that of level 3. At the top the level is capped, so the top level's
    // own goal is checked again.
    const int level = std::min(getCenter().getStarLevel() + 1, GameCenter::kTopStarLevel);
    if (const auto* goals = DBHelper::findDBData<UpgradeDBValue>(level)) {
        getProgression().isFansGoalMet = fans >= goals->fans;
    }
    // Only the exact count arms a notice, so 51 fans do not bring it back. The "or" keeps a notice
    // armed if more fans come before it is shown.
    fans50MessagePending_ |= fans == 50;
    fans100MessagePending_ |= fans == 100;
}

} // namespace kelvaro
