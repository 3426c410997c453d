#pragma once

#include "platform/desktop/naming_box.h"
#include "platform/desktop/window.h"
#include "shell/app/application.h"

namespace kelvaro {

/// Plays the part of the phone and its Java side: it runs the frames, turns the desktop's events
/// into touches, and answers the game's request for a name.
class DesktopHost : public JavaBridge {
public:
    DesktopHost(Window& window, Platform platform);

    /// Until the window is closed.
    void run();

    void callStatic(const JavaMethod& method, std::span<const std::string> strings) override;

private:
    void runFrame(float elapsed);
    void followSurface();
    void waitInBackground();

    void handleEvent(const SDL_Event& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void handleTouch(TouchPhase phase, int id, Point pixel);
    void handleNamingEvent(const SDL_Event& event);
    void handleNamingKey(SDL_Keycode key);
    void closeNamingBox(NamingBox::Answer answer);

    Window& window_;
    Application application_;
    WindowSize surfaceSize_;
    /// Null while no name is being typed.
    Ref<NamingBox> namingBox_;
    std::optional<NamingBox::Answer> pressedAnswer_;
    bool isMouseDown_ = false;
    bool isClosed_ = false;
};

} // namespace kelvaro
