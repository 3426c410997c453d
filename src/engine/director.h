#pragma once

#include "engine/draw/texture_cache.h"
#include "engine/draw/viewport.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/services/files.h"
#include "engine/services/key_value_store.h"
#include "engine/services/music.h"
#include "engine/services/notifications.h"
#include "engine/services/platform.h"
#include "engine/text/fonts.h"

#include <vector>

namespace kelvaro {

/// The engine's root: it owns the services and the running scene, and runs the frames. A host makes
/// exactly one, and everything else reaches it through `director()`. It needs no GL context.
class Director {
public:
    explicit Director(Platform platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    const Platform& getPlatform() const { return platform_; }
    const Files& getFiles() const { return files_; }
    KeyValueStore& getStore() { return store_; }
    Music& getMusic() { return music_; }
    Notifications& getNotifications() { return notifications_; }
    TextureCache& getTextures() { return textures_; }
    Fonts& getFonts() { return fonts_; }
    Scheduler& getScheduler() { return scheduler_; }
    TouchDispatcher& getTouches() { return touches_; }

    const Viewport& getViewport() const { return viewport_; }
    void setFrameSize(Size pixels) { viewport_.frameSize = pixels; }
    void setDesignSize(Size points) { viewport_.designSize = points; }
    Size getWindowSize() const { return viewport_.designSize; }
    /// Strictly wider than tall.
    bool isLandscape() const { return getWindowSize().width > getWindowSize().height; }

    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    Scene* getRunningScene() const { return scene_; }
    /// The running scene gets nothing more, and gives way when the frame ends (or, between frames,
    /// when the next begins). The first scene enters at once.
    void runScene(Ref<Scene> scene);
    bool isSceneReplaced() const { return nextScene_ != nullptr; }
    /// Ends and frees the running scene at once. Only between frames.
    void endScene();

    /// Touches, actions, updates and timers. `elapsed` is the time since the last frame; the time
    /// lost in a pause or a stall is not carried.
    void runFrame(float elapsed);

    /// While paused, frames do nothing and touches are lost.
    void pause();
    void resume();

    void keepUntilFrameEnds(Node* node) { removedNodes_.emplace_back(node); }

private:
    void switchScene();
    void releaseRemovedNodes();

    Platform platform_;
    Files files_;
    KeyValueStore store_;
    Music music_;
    Notifications notifications_;
    TextureCache textures_;
    Fonts fonts_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    Viewport viewport_{.frameSize = {320, 480}, .designSize = {320, 480}};

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    std::vector<Ref<Node>> removedNodes_;
    float frameInterval_ = 1.0f / 30;
    bool isPaused_ = false;
    bool hasLostTime_ = true;
};

/// The one director. It must exist.
Director& director();

} // namespace kelvaro
