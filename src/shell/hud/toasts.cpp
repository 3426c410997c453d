/*
 * Shows each notice as a child strip that removes itself after a delay, and stacks the strips
 * afresh whenever one comes or goes.
 */
#include "shell/hud/toasts.h"

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "shell/hud/info_bar.h"

namespace kelvaro {
namespace {

constexpr float kSecondsShown = 3;

} // namespace

void Toasts::post(std::string_view text) {
    Sprite* toast = addChild(Sprite::create("progress_bar_bg.png"));
    toast->setAnchor(anchor::kBottomLeft);
    toast->runAction(Action().delay(kSecondsShown).call([this, toast] {
        toast->removeFromParent();
        restack();
    }));

    Label* label = toast->addChild(Label::create(text, {.size = 11, .maxWidth = 300}));
    label->setAnchor(anchor::kLeft);
    label->setPosition({10, 10});
    restack();
}

void Toasts::restack() {
    float y = 0;
    // Three toasts stand at 0, 22 and 44; when the lowest leaves, the others drop to 0 and 22.
    for (Node* toast : getChildren()) {
        toast->setPosition({0, y});
        y += InfoBar::kHeight;
    }
}

} // namespace kelvaro
