#pragma once

#include "engine/director.h"
#include "engine/draw/renderer.h"

namespace kelvaro {

/// The whole game, as a host sees it. Only `draw` touches GL, so the game runs with no context at
/// all. One exists at a time; once it is gone, the process is ready for another.
class Application {
public:
    static constexpr float kFrameInterval = 1.0f / 30;

    explicit Application(Platform platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// A surface of that many pixels has come with a new GL context. The first call starts the
    /// game, in portrait whatever the surface's shape; a later one turns it if the size changed.
    void nativeInit(int width, int height);
    /// For a host whose context outlives its surface: the game turns to suit the new shape, and
    /// keeps what it has on the GPU.
    void resizeSurface(int width, int height);

    /// `elapsed` is the seconds since the last frame.
    void runFrame(float elapsed);
    /// Into the current context. `overlay` is a tree of the host's own, in design points, that
    /// goes on top of the game.
    void draw(const Node* overlay = nullptr);
    /// `pixel` counts from the surface's top left. The next frame delivers the touch.
    void postTouch(TouchPhase phase, int id, Point pixel);

    void didEnterBackground();
    void willEnterForeground();

    const Renderer& getRenderer() const { return renderer_; }

private:
    void didFinishLaunching();

    Director director_;
    Renderer renderer_;
};

} // namespace kelvaro
