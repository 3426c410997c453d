/*
 * Builds both credit pages once, as separate nodes under the same content, and turns pages by
 * showing one and hiding the other.
 */
#include "dialogs/people/credit_dialog_layer.h"

namespace kelvaro {
namespace {

// Gathers the lines under one node, so that a whole page can be shown or hidden with a single
// call.
Ref<Node> createPage(std::initializer_list<LabelPlan> lines) {
    Ref<Node> page = Node::create();
    for (const LabelPlan& line : lines) {
        addLabel(*page, line);
    }
    return page;
}

Ref<Node> createFirstPage() {
    // Right edge of the captions. The names start at 30, which leaves a gap of 45 in Chinese and
    // 15 otherwise.
    const float captionEnd = Language::isChinese() ? -15 : 15;
    const float fontEnd = Language::isChinese() ? 5 : 60;
    return createPage({
        {.text = Msg::CreditsGameCaption, .at = {captionEnd, 50}, .anchor = anchor::kRight},
        {.text = Msg::CreditsGame, .at = {30, 50}, .anchor = anchor::kLeft},
        {.text = Msg::CreditsLetteringCaption, .at = {captionEnd, 30}, .anchor = anchor::kRight},
        {.text = Msg::CreditsLetteringFirst, .at = {30, 30}, .anchor = anchor::kLeft},
        {.text = Msg::CreditsLetteringSecond, .at = {30, 10}, .anchor = anchor::kLeft},
        {.text = Msg::CreditsFontFirst, .at = {fontEnd, -30}, .anchor = anchor::kRight},
        {.text = Msg::CreditsFontSecond, .at = {0, -50}, .anchor = anchor::kLeft},
    });
}

Ref<Node> createSecondPage() {
    return createPage({
        {.text = Msg::CreditsLibrariesCaption, .at = {0, 40}},
        {.text = Msg::CreditsLibrariesFirst, .at = {0, 10}},
        {.text = Msg::CreditsLibrariesSecond, .at = {0, -10}},
    });
}

} // namespace

void CreditDialogLayer::init() {
    DialogLayer::init();
    showOnlyButtons({CONFIRM});
    // Left empty here, because showPage writes the title together with the page count.
    title_ = addTitle({});
    firstPage_ = getContent().addChild(createFirstPage());
    secondPage_ = getContent().addChild(createSecondPage());
    addMascot();
    showList(2);
}

void CreditDialogLayer::showPage() {
    title_->setString(withPageCount(Msg::Credits));
    firstPage_->setVisible(pager_.getPage() == 0);
    secondPage_->setVisible(pager_.getPage() == 1);
}

} // namespace kelvaro
