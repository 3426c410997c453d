/*
 * Keeps a loading caption moving for two seconds, then replaces the running scene with the game's.
 * If no game scene comes back, a card reports the damaged save, and answering it returns to the
 * title.
 */
#include "shell/title/loading_layer.h"

#include "engine/director.h"
#include "shell/kit/message_dialog_layer.h"
#include "shell/play/center_scene.h"
#include "shell/title/cover_scene.h"

namespace kelvaro {
namespace {

constexpr float kSecondsShown = 2;
constexpr float kSecondsPerDot = 0.5f;
constexpr std::size_t kMostDots = 3;

} // namespace

void LoadingLayer::init(SaveSlot slot, SaveType type, bool isNew, const std::string& name) {
    DialogLayer::init();
    showOnlyButtons({});
    label_ = addLabel({.text = Msg::Loading, .size = 20});
    label_->runAction(
        Action().delay(kSecondsPerDot).call([this] { refreshLoadTitle(); }).repeatForever());
    // Copies the arguments, the name included, because the action runs long after init has
    // returned and its references may be gone.
    runAction(Action().delay(kSecondsShown).call([=, this] {
        loadCenterScene(slot, type, isNew, name);
    }));
}

void LoadingLayer::refreshLoadTitle() {
    // Counts 1, 2, 3, 0 and round again. The text is rebuilt from the bare caption each time, so
    // dots do not pile up.
    dots_ = (dots_ + 1) % (kMostDots + 1);
    label_->setString(Language::load(Msg::Loading).append(dots_, '.'));
}

void LoadingLayer::loadCenterScene(SaveSlot slot, SaveType type, bool isNew,
                                   const std::string& name) {
    if (const Ref<Scene> game = CenterScene::scene(slot, type, isNew, name)) {
        director().runScene(game);
    } else {
        openSubDialog(CreateLayer<MessageDialogLayer>(Msg::NoticeTitle, Msg::SaveDamaged), this);
    }
}

void LoadingLayer::dialogLayerItemSelectCallback(DialogLayer* /*dialog*/, TAG /*tag*/) {
    director().runScene(CreateScene<CoverScene>());
}

} // namespace kelvaro
