/*
 * Lets the player divide the points of a machine's next level between HP and fun, and previews
 * what the level brings. The buttons only move points between `pointsLeft_` and the two shares,
 * whose sum stays what the machine offered. The machine itself changes in `upgradeGame` alone,
 * which is reached directly when no point is left, and otherwise through a question that has to be
 * confirmed.
 */
#include "dialogs/construction/arcade_level_up_dialog_layer.h"

#include "dialogs/construction/delegates.h"
#include "shell/kit/message_dialog_layer.h"

#include <fmt/core.h>

namespace kelvaro {

void ArcadeLevelUpDialogLayer::init(Game* machine) {
    // The heading, previews and share rows below read these three, so they are set first. The
    // table record may be null.
    game_ = machine;
    gameRecord_ = DBHelper::findDBData<ArcadeGameDBValue>(machine->id);
    pointsLeft_ = machine->getOfferedPoints();

    DialogLayer::init();
    showOnlyButtons({TEXT_BUTTON});
    setTextButtonText(Msg::Upgrade);
    getButton(TEXT_BUTTON)->setAction([this](MenuItem&) { gameTextButtonSelectedCallback(); });

    addTitle(Msg::MachineLevelUpTitle);
    addHeading();
    addPreviews();
    addShareRow(hp_, Msg::LevelUpHp, -25, HP_MINUS, HP_PLUS);
    addShareRow(fun_, Msg::Fun, -67, FUN_MINUS, FUN_PLUS);
    hint_ = addLabel({.text = Msg::LevelUpPointsHint, .size = 14, .at = {0, -97}, .maxWidth = 244});
}

void ArcadeLevelUpDialogLayer::addHeading() {
    addFramedPicture({.image = game_->imageName, .rect = kIconRect, .at = {-90, 65}});
    addLabel({.text = game_->getName(), .size = 18, .at = {0, 70}, .maxWidth = 138});
    addLabel({.text = fmt::format("LV.{}", getNextLevel()),
              .color = kValueBlue,
              .at = {0, 52},
              .maxWidth = 138});

    pointsLeftLabel_ = addBoxedValue(
        {.box = "info_box.png", .text = std::to_string(pointsLeft_), .size = 20, .at = {100, 70}});
    addLabel({.text = Msg::LevelUpPoints, .size = 12, .at = {100, 52}, .maxWidth = 48});
}

void ArcadeLevelUpDialogLayer::addPreviews() {
    addLabel({.text = Msg::Popularity, .at = {-85, 33}, .anchor = anchor::kRight, .maxWidth = 40});
    addLabel({.text = Msg::Price, .at = {-85, 8}, .anchor = anchor::kRight, .maxWidth = 40});
    addLabel({.text = Msg::Fee, .at = {-5, 33}, .anchor = anchor::kLeft, .maxWidth = 46});
    Label* popularityIncrease = addBoxedValue({.box = "box2.png", .at = {-45, 33}});
    Label* newPrice = addBoxedValue({.box = "box2.png", .at = {-45, 8}});
    maintainIncrease_ = addBoxedValue({.box = "box2.png", .at = {80, 33}});
    // Without a table record there is nothing to compute from, and the three boxes stay empty.
    if (!gameRecord_) {
        return;
    }
    // Popularity is shown as a signed difference, the price as its new value: going from 12 to 15
    // reads "+3".
    const int popularity = GameFormula::getPopular(gameRecord_->popular, getNextLevel());
    popularityIncrease->setString(
        fmt::format("{:+}", saturatingSubtract(popularity, game_->popular)));
    newPrice->setString(
        Utils::getFormatMoneyStr(GameFormula::getPrice(gameRecord_->playPrice, getNextLevel())));
    showMaintainIncrease("$");
}

// The button actions hold `share` by reference, so it must live as long as the buttons do; `hp_`
// and `fun_` are members for that reason.
void ArcadeLevelUpDialogLayer::addShareRow(Share& share, Msg caption, float y, TAG minus,
                                           TAG plus) {
    const Point box{35, y};
    constexpr Point kToButton{60, 0};
    addLabel({.text = caption, .at = {-115, y}, .anchor = anchor::kLeft, .maxWidth = 72});
    share.value = addBoxedValue({.box = "box3.png", .text = "+0", .size = 20, .at = box});
    share.coin = addSprite({.image = "coin.png", .at = box});
    share.coin->setOpacity(0);

    Menu& menu = addMenu();
    addButton(menu, {.image = "del_btn.png",
                     .at = box - kToButton,
                     .tag = minus,
                     .action = [this, &share](MenuItem&) { takeBackPoint(share); }});
    addButton(menu, {.image = "add_btn.png",
                     .at = box + kToButton,
                     .tag = plus,
                     .action = [this, &share](MenuItem&) { addPoint(share); }});
}

void ArcadeLevelUpDialogLayer::addPoint(Share& share) {
    // The coin's opacity doubles as a lock: while it is still visible from the last point, another
    // press adds nothing.
    if (pointsLeft_ > 0 && share.coin->getOpacity() == 0) {
        --pointsLeft_;
        ++share.points;
        share.coin->setOpacity(kOpaque);
        // The coin rises by 15, fades out and drops back unseen, ready for the next point.
        share.coin->runAction(Action().moveBy(0.1f, {0, 15}).fadeOut(0.1f).moveBy(0, {0, -15}));
    }
    showShare(share);
}

void ArcadeLevelUpDialogLayer::takeBackPoint(Share& share) {
    if (share.points > 0) {
        ++pointsLeft_;
        --share.points;
    }
    showShare(share);
}

// Runs after every press, even one that moved no point, so the hint always belongs to the row last
// touched.
void ArcadeLevelUpDialogLayer::showShare(const Share& share) {
    hint_->setString(Language::load(share.hint));
    share.value->setString(fmt::format("+{}", share.points));
    pointsLeftLabel_->setString(std::to_string(pointsLeft_));
    // Only HP points enter the maintenance fee, so the fun row leaves that preview alone.
    if (&share == &hp_ && gameRecord_) {
        showMaintainIncrease("");
    }
}

// Needs the table record, which both callers check. Each HP point counts as one more play: a
// machine of 50 plays with 3 points is priced as one of 53.
void ArcadeLevelUpDialogLayer::showMaintainIncrease(std::string_view unit) {
    const int upkeep = GameFormula::getMaintainFee(gameRecord_->maintainFee, getNextLevel(),
                                                   game_->maxPlays + hp_.points);
    const int increase = saturatingSubtract(upkeep, game_->currentMaintain);
    maintainIncrease_->setString(fmt::format("{}{}{}", increase < 0 ? "" : "+", unit, increase));
}

void ArcadeLevelUpDialogLayer::gameTextButtonSelectedCallback() {
    if (pointsLeft_ < 1) {
        upgradeGame();
        return;
    }
    const auto question =
        CreateLayer<MessageDialogLayer>(Msg::NoticeTitle, Msg::ConfirmUnspentPoints);
    // The back button gives a way out of the question without upgrading.
    question->showBackButton(true);
    openSubDialog(question, this);
}

void ArcadeLevelUpDialogLayer::dialogLayerItemSelectCallback(DialogLayer* question,
                                                             DialogLayer::TAG tag) {
    // The question closes on any answer. Unless it was the confirmation, the shares stay as they
    // were and the player can go on dividing.
    closeSubDialog(question);
    if (tag == CONFIRM) {
        upgradeGame();
    }
}

void ArcadeLevelUpDialogLayer::upgradeGame() {
    // Without a delegate of this kind the machine is not levelled up either. With one, the level
    // comes first, so that the delegate is handed the machine already changed. Of 5 points with 2
    // on HP and 1 on fun, `levelUp` gets 2, 1 and the 2 unspent.
    if (auto* delegate = getDelegateAs<ArcadeLevelUpDialogLayerDelegate>()) {
        game_->levelUp(hp_.points, fun_.points, pointsLeft_);
        delegate->selectedGameLevelUpCallback(this, game_);
    }
}

} // namespace kelvaro
