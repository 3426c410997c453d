/*
 * Carries a visitor through its time at one target: it queues, plays, pays and reacts.
 * performAction runs once a frame and returns false while the visitor has to stay. The number of
 * plays is drawn as play starts and kept in `playsHere_` until payment. On leaving a machine the
 * next target is requested before true is returned, so the walk can go on.
 */
#include "model/people/client.h"

#include "data/saturate.h"
#include "data/utils.h"
#include "model/center/game_center.h"
#include "model/world/game_time.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr int kFunPerPlay = 20;
constexpr int kLikedFunBonus = 30;
constexpr int kMostLuckyFun = 60;
constexpr int kLikedPlaysToBeHappy = 3;

// The last move takes no time and puts the image back at its start, ready for the next repeat.
Action riseAndFade(float appearSeconds) {
    return Action().fadeIn(appearSeconds).moveTo(0.3f, {0, 25}).fadeOut(0.2f).moveTo(0, {});
}

} // namespace

// With a `feverThreshold` of 100, a liked genre and a lucky 50, the draw runs from 100 / 20 = 5 to
// 180 / 20 = 9. The result is at least 1 before fever doubles it. The center is checked because a
// visitor in a list may have none.
int Client::getPlayCount(const Game& game) const {
    const int bonus =
        (checkIsLikeGame(game) ? kLikedFunBonus : 0) + Utils::getRandNum(0, kMostLuckyFun);
    const int fewest = game.feverThreshold / kFunPerPlay;
    const int most = saturatingAdd(game.feverThreshold, bonus) / kFunPerPlay;
    const int plays = std::max(Utils::getRandNum(fewest, most), 1);
    return center_ && center_->getIsFever() ? 2 * plays : plays;
}

bool Client::performAction(float dt) {
    actionTimer_ += dt;
    Game* game = getTargetGame();
    if (targets_.empty()) {
        actionTimer_ = 0;
        return true;
    }
    // Taken away or moved elsewhere: nothing comes of the time spent at it.
    const bool isGone = game && !isAt(*game);
    // Clearing the timer keeps the time spent in the queue from counting as play.
    if (!isGone && game && mustWaitAt(*game)) {
        actionTimer_ = 0;
        return false;
    }

    // Tested before the opening hours, so a turn that is up in the frame of closing is still paid
    // for.
    if (actionTimer_ >= GameTime::getGameSpeed() && !isGone) {
        finishPlaying(game);
    } else if (!center_->getIsOpen()) {
        stepAwayFrom(game);
        remainingVisits_ = 0;
    } else if (!game) {
        return true;
    } else if (isGone || !isPlayable(*game)) {
        stepAwayFrom(game);
        actionTimer_ = 0;
    } else {
        // A visible effect marks play as begun, so the plays are drawn once and not on each frame.
        if (!effect_->isVisible()) {
            startPlaying(*game);
        }
        return false;
    }
    findNextTarget();
    return true;
}

// Joins the queue once; index 0 has the turn. Nobody is held back when the center has closed or
// the machine has no plays left.
bool Client::mustWaitAt(Game& game) {
    if (game.indexClientQueue(this) < 0) {
        game.addClientToQueue(this);
    }
    return game.indexClientQueue(this) > 0 && center_->getIsOpen() && game.playsLeft > 0;
}

bool Client::isPlayable(const Game& game) {
    return game.state == Game::State::Open && !game.isClosing();
}

void Client::startPlaying(const Game& game) {
    playsHere_ = getPlayCount(game);
    showEffect(kCoinImage, riseAndFade(0).repeat(playsHere_));
}

// Stepping away hides the effect, so it has to come before the mood is shown. The mood appears
// after the last machine of the stay.
void Client::finishPlaying(Game* game) {
    actionTimer_ = 0;
    stepAwayFrom(game);
    if (game) {
        payFor(*game);
        enjoy(*game);
    }
    if (remainingVisits_ == 0) {
        showMood();
    }
}

void Client::payFor(Game& game) {
    if (game.playsLeft <= 0) {
        return;
    }
    // A visitor who drew 7 plays at a machine with 4 left pays for 4.
    const int paid = std::min(playsHere_, game.playsLeft);
    game.countPlays(paid);
    center_->addMoney(saturatingMultiply(game.getFinalPrice(), paid), true);
}

void Client::enjoy(const Game& game) {
    if (const Like* like = findLike(game)) {
        likedPlays_ = saturatingAdd(likedPlays_, 1);
        center_->addFever(game.feverThreshold > like->need ? 2 : 1);
    }
}

void Client::showMood() {
    const bool isHappy = likedPlays_ >= kLikedPlaysToBeHappy;
    showEffect(isHappy ? "happy_effect.png" : "sad_effect.png", riseAndFade(0.1f).repeatForever());
    // The count starts afresh for the next stay.
    likedPlays_ = 0;
}

void Client::showEffect(std::string_view image, Action motion) {
    effect_->setImage(image);
    effect_->setVisible(true);
    effect_->runAction(std::move(motion));
}

void Client::stepAwayFrom(Game* game) {
    if (game) {
        game->removeClientQueue(this);
    }
    hideEffect();
}

} // namespace kelvaro
