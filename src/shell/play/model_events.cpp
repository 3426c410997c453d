/*
 * Answers the events that the game model and the world view report to the play scene. Most
 * handlers only show a message, set a flag for later or refresh a badge; the fever handlers also
 * switch the whole scene's mood. Messages meant to appear once are guarded by flags in the
 * progression, while the guard on a running fever is a member of the scene.
 */
#include "shell/play/center_scene.h"

#include "engine/director.h"
#include "shell/play/fever_ribbon.h"

#include <fmt/core.h>

#include <utility>

namespace kelvaro {
namespace {

/// The one special visitor whose arrival is announced.
constexpr int kAnnouncedClientId = 104;

// "B2F", "1F" and so on, and the name of the machine that stands there.
std::string describeCell(const CenterGrid& cell) {
    // Floors have no zero: a difference of 0 gives "1F", 2 gives "3F" and -2 gives "B2F".
    const int aboveGround = cell.row - GameCenter::kGroundRow;
    const std::string floor =
        aboveGround < 0 ? fmt::format("B{}F", -aboveGround) : fmt::format("{}F", aboveGround + 1);
    return cell.hasGame() ? floor + ' ' + cell.game->getName() : floor;
}

} // namespace

// The flag holds from the first full report until feverNotFullCallback clears it, so repeated
// reports in between neither show the message again nor restart the music.
void CenterScene::feverFullCallback() {
    if (std::exchange(isShowFeverMsg_, true)) {
        return;
    }
    if (!std::exchange(getProgression().isFeverMsgShown, 1)) {
        // Raised in reverse reading order, as explainFirstUse does with its cards.
        showMessageDialog(Msg::Info, Msg::FeverHintLast);
        showMessageDialog(Msg::Info, Msg::FeverHintFirst);
    }
    showMessageDialog(Msg::Info, Msg::FeverStarted);
    setFeverMode(true);
}

// Only lets the next full report through; the fever mode itself is left as it is.
void CenterScene::feverNotFullCallback() {
    isShowFeverMsg_ = false;
}

// Keeps the people, the menu's flashing, the ribbon and the music in agreement, so switch the mode
// here and not in one of them alone.
void CenterScene::setFeverMode(bool isFever) {
    getPeople().setFeverMode(isFever);
    menuLayer->feverFlash = isFever;
    feverRibbon_->setVisible(isFever);
    director().getMusic().play(isFever ? "3.wav" : "2.wav");
}

void CenterScene::centerLevelUpdatedCallback(int level) {
    Progression& registry = getProgression();
    registry.openInvestment(level);
    registry.openStaff(level);
    // The checks follow both openings, so that they take in what this level has opened.
    registry.hasNewInvest = registry.checkHasNewInvest();
    registry.hasNewManage = registry.checkHasNewStaff();
}

void CenterScene::centerMoneyLowerOrEqualZeroCallback() {
    // Only arms the rescue; no money is given here, and once it has been given this disarms it.
    rescueArmed_ = !getProgression().isRescueMoneyGiven;
}

void CenterScene::centerGameFirstNeedRepairCallback(Game* /*game*/) {
    if (getPeople().getStaffCount() == 0) {
        showNotice(Msg::FirstRepairHint);
    }
}

void CenterScene::centerGameCanLevelUpCallback(Game* /*game*/) {
    explainFirstUse(getProgression().isLevelUpMsgShown,
                    {Msg::LevelUpHintFirst, Msg::LevelUpHintSecond, Msg::LevelUpHintLast},
                    FollowUp::None);
}

void CenterScene::centerGameFormComboCallback(GameCombo* combo) {
    addToBook(ItemType::Combo, combo->id);
}

// Writes the list out after every addition, so an entry does not wait for the next game save.
void CenterScene::addToBook(ItemType type, int id) {
    Utils::addOpenedItem(openedItems_, type, id);
    Utils::saveOpenedItem(openedItems_);
}

void CenterScene::gameWorldLayerTouchEnded() {
    if (menuLayer->isShowMenuBar()) {
        // Or the cell under the finger, which hears of the tap next, would find the bar closed.
        director().getTouches().cancelPress();
        menuLayer->hideMenuCallback();
    }
}

void CenterScene::menuGridSelected1Callback(CenterGrid* cell) {
    if (getCenter().getIsBuildMode()) {
        setDisplayGameForBuild(*cell);
    } else {
        menuLayer->setInfoBarContent(describeCell(*cell));
    }
}

void CenterScene::getFirstClientCallback(Client* /*client*/) {
    showNotice(Msg::FirstVisitor);
}

// Only notes the arrival for later; other ids are ignored.
void CenterScene::specialClientComeCallback(int clientId) {
    if (clientId == kAnnouncedClientId) {
        specialClientMessagePending_ = true;
    }
}

} // namespace kelvaro
