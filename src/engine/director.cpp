/*
 * Runs the frame loop and the changes of scene. A frame makes a waiting switch, dispatches
 * touches, advances the scheduler, switches again if that asked for a new scene, and last frees
 * the removed nodes. Scenes and nodes thus outlive the callbacks that replace or remove them.
 */
#include "engine/director.h"

#include <cassert>
#include <utility>

namespace kelvaro {
namespace {

// A frame that took longer was a stall.
constexpr float kLongestFrame = 0.25f;

Director* current = nullptr;

} // namespace

Director& director() {
    assert(current);
    return *current;
}

Director::Director(Platform platform)
    : platform_(std::move(platform)), files_(platform_.assetDirectory, platform_.writableDirectory),
      store_(files_), music_(platform_.music), textures_(files_), fonts_(files_) {
    assert(!current);
    // Set after the members are built, so their constructors cannot use `director()`.
    current = this;
}

Director::~Director() {
    // Ends the scene while `director()` still works, as leaving nodes may call it.
    endScene();
    current = nullptr;
}

void Director::runScene(Ref<Scene> scene) {
    // A later call before the switch replaces the waiting scene.
    nextScene_ = std::move(scene);
    if (!scene_) {
        switchScene();
    }
}

void Director::endScene() {
    nextScene_ = nullptr;
    switchScene();
    releaseRemovedNodes();
}

void Director::runFrame(float elapsed) {
    if (isPaused_) {
        return;
    }
    // Lost time counts as one normal frame: after a stall of 2 seconds at 30 frames a second, the
    // scheduler advances by 1/30.
    const bool isTimeLost = std::exchange(hasLostTime_, false) || elapsed > kLongestFrame;
    if (nextScene_) {
        switchScene();
    }
    touches_.dispatchQueued();
    scheduler_.advance(isTimeLost ? frameInterval_ : elapsed, frameInterval_);
    if (nextScene_) {
        switchScene();
    }
    releaseRemovedNodes();
}

void Director::pause() {
    isPaused_ = true;
    hasLostTime_ = true;
    touches_.cancelAll();
}

void Director::resume() {
    if (std::exchange(isPaused_, false)) {
        touches_.cancelAll();
    }
}

void Director::switchScene() {
    if (scene_) {
        // Holds the old scene until the frame's end, past the assignment below that drops
        // `scene_`.
        keepUntilFrameEnds(scene_);
        scene_->exitScene();
        scene_->cleanUp();
    }
    // Cleared before the new scene enters, so a `runScene` from there waits for the next switch.
    scene_ = std::exchange(nextScene_, nullptr);
    if (scene_) {
        scene_->enterScene();
    }
}

void Director::releaseRemovedNodes() {
    scheduler_.sweep();
    // A node's destructor may remove more nodes.
    while (!removedNodes_.empty()) {
        // Empties the member first, so nodes removed by a destructor land in a fresh list and not
        // in the one being cleared.
        std::exchange(removedNodes_, {}).clear();
    }
}

} // namespace kelvaro
