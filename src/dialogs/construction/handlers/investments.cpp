/*
 * Sells investments and runs the one that was bought. The purchase is paid at once, then a
 * countdown in the menu layer leads to the completion callback, which records the investment,
 * shows the result and launches its action. Progression holds the id and progress of the running
 * investment, and runningInvestment_ holds its record. The record is found again from the id on
 * resuming, and the completion callback depends on it.
 */
#include "shell/play/center_scene.h"

#include "dialogs/construction/invest_list_dialog_layer.h"

namespace kelvaro {
namespace {

void startCountdown(MenuLayer& display, const Investment& investment, int percentDone) {
    display.showInvestingProcess(Language::load(Msg::Investing), percentDone,
                                 GameTime::getGameSpeed() *
                                     static_cast<float>(investment.duration));
}

} // namespace

// An empty list is ruled out first, so the dialog opens with at least one row, and only while no
// investment is running.
void CenterScene::openInvest() {
    std::vector<Ref<Investment>> forSale = getProgression().getOpenedInvestment(false);
    if (forSale.empty()) {
        showNotice(Msg::NoInvestments);
    } else if (menuLayer->isInvesting()) {
        showNotice(Msg::AlreadyInvesting);
    } else {
        showDialog(CreateLayer<InvestListDialogLayer>(std::move(forSale)));
    }
}

void CenterScene::selectedInvestmentCallback(DialogLayer* list, Investment* investment) {
    // An investment may take the last of the money, as only a higher cost is refused. The list is
    // then hidden, not closed.
    if (investment->cost > getCenter().getMoney()) {
        list->setVisible(false);
        showNotice(Msg::NotEnoughFunds);
        return;
    }
    menuLayer->addTextMessage(Language::load(Msg::InvestStartedPrefix) +
                              Language::nameOf(*investment));
    getCenter().spend(investment->cost);
    // Both are needed: the completion callback reads the record, and resumeInvestment finds it
    // again by the id.
    runningInvestment_ = investment;
    getProgression().investmentId = investment->id;
    getProgression().investProgress = 0;
    startCountdown(*menuLayer, *investment, 0);
    // The scene goes on only if closeDialog reports true; otherwise it stays as it is.
    if (closeDialog(*list)) {
        resumeScene();
    }
}

void CenterScene::resumeInvestment() {
    const Progression& registry = getProgression();
    runningInvestment_ = Progression::getInvestment(registry.investmentId);
    // Negative progress means that nothing is running, while 0 is an investment that has just
    // begun.
    if (runningInvestment_ && registry.investProgress >= 0) {
        startCountdown(*menuLayer, *runningInvestment_, registry.investProgress);
    }
}

// The visitors come only when the message is confirmed. The game stands still until then, so no
// save can hold the investment without them.
void CenterScene::menuLayerInvestingCompletedCallback(MenuLayer* /*layer*/) {
    // Must not be null here: selectedInvestmentCallback or resumeInvestment has to have set it.
    const Investment& investment = *runningInvestment_;
    Progression& registry = getProgression();
    registry.buyNewItem(ItemType::Investment, investment.id, true);
    registry.openInvestment(getCenter().getStarLevel());
    // Worked out after the purchase and the new openings, so that the badge takes both into
    // account.
    registry.hasNewInvest = registry.checkHasNewInvest();
    registry.investmentId = 0;
    registry.investProgress = Progression::kNotRunning;

    showNotice(Language::load(Msg::InvestmentPaidOff) + '\n' + investment.getDescription(),
               Pausing::Yes, FollowUp::BringInvestmentVisitors);
    ResultDialogLayer* card = showResultDialog();
    card->setDialogTitle(Msg::InvestmentTitle);
    card->setContentTitle(Language::nameOf(investment));
    card->setBg("shine.png", {0, 0, 265, 67});
    card->setIcon(investment.icon.str(), kIconRect);
    card->setMessage(Msg::InvestmentComplete, 20);

    gameWorld->eventManager->launchAction(investment.action);
    changeOrientation();
}

// Gathers the visitors first and shows their cards afterwards, in reverse. Ids 4, 7 and 9 are
// shown as 9, 7, 4, so that 4 is read first. An id for which no client comes back gets no card.
void CenterScene::investOpenedClient(const Investment* investment) {
    std::vector<const Client*> visitors;
    for (const int id : investment->clientIds) {
        if (const Client* visitor = getPeople().activeClientWithId(id)) {
            // The card that is shown last is read first.
            visitors.insert(visitors.begin(), visitor);
        }
    }
    for (const Client* visitor : visitors) {
        ResultDialogLayer* card = showResultDialog();
        card->setContentTitle(visitor->getName());
        card->setIcon(visitor->sheet, kPortraitRect);
        card->setMessage(Msg::InvestmentBroughtVisitor);
    }
}

} // namespace kelvaro
