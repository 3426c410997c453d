/*
 * Drives the game from an SDL window. Each round of run handles the waiting events, sleeps through
 * any time spent minimized, then advances and draws one frame. Mouse, wheel and finger events
 * become touches for the application. While a naming box is open it takes the touches and the
 * keyboard instead, until closeNamingBox hands the input back to the game.
 */
#include "platform/desktop/desktop_host.h"

#include "platform/desktop/wheel_pinch.h"
#include "shell/title/naming_bridge.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace kelvaro {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Rounded to the clock's own ticks, so that adding it to a time point keeps the type. With a float
// duration the sum would have another type, and std::max in run would not compile.
constexpr auto kFrame = std::chrono::round<Clock::duration>(Seconds(Application::kFrameInterval));
// Negative, to keep the mouse apart from touch screen fingers, which are passed on under their own
// ids.
constexpr int kMouseFinger = -1;

// Sets the host as the Java side before the application is built from the platform. The host is
// itself still under construction then, so the pointer must not be called through that early.
Platform withJavaSide(Platform platform, JavaBridge* java) {
    platform.java = java;
    return platform;
}

Point toDesignPoint(Point pixel) {
    return director().getViewport().toDesignPoint(pixel);
}

} // namespace

DesktopHost::DesktopHost(Window& window, Platform platform)
    : window_(window), application_(withJavaSide(std::move(platform), this)) {
    // SDL starts with text input on, which would keep an input method up all through the game.
    SDL_StopTextInput();
    const auto [width, height] = window_.getSurfaceSize();
    // surfaceSize_ is left alone here. Were it set to this size, followSurface would find no
    // change and send no resize.
    application_.nativeInit(width, height);
    // The game always starts in portrait; only a new surface turns it.
    followSurface();
}

void DesktopHost::run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!isClosed_) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handleEvent(event);
        }
        if (window_.isMinimized()) {
            waitInBackground();
        }
        const Clock::time_point now = Clock::now();
        // std::exchange stores the new time and returns the old one, so each frame is given the
        // time since the one before it began.
        runFrame(Seconds(now - std::exchange(lastFrame, now)).count());

        // A late frame is not made up for by a burst of quick ones.
        nextFrame = std::max(nextFrame + kFrame, Clock::now());
        // Suppose a frame took 16 ms and the last one was due at 100. If the work ends at 110,
        // this sleeps until 116; if it ends at 150, nextFrame becomes 150, the sleep returns at
        // once and counting goes on from there.
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopHost::callStatic(const JavaMethod& method, std::span<const std::string> strings) {
    // The only other call is for analytics, which go nowhere.
    if (std::string_view(method.name) == kOpenNamingDialog.name) {
        // The call must bring at least two strings, as both are read without a look at the span's
        // size.
        namingBox_ = makeRef<NamingBox>(strings[0], strings[1] == "CHI");
        SDL_StartTextInput();
    }
}

void DesktopHost::runFrame(float elapsed) {
    followSurface();
    application_.runFrame(elapsed);
    if (namingBox_) {
        namingBox_->update(elapsed);
        // Worked out anew in each frame, since both the text and the surface may have changed.
        window_.setTextInputPlace(director().getViewport().toPixel(namingBox_->getCaretPlace()));
    }
    application_.draw(namingBox_);
    window_.present();
}

void DesktopHost::followSurface() {
    const WindowSize size = window_.getSurfaceSize();
    // Stores the new size and compares the old one in a single step, so a size is sent on once and
    // not in every frame.
    if (std::exchange(surfaceSize_, size) != size) {
        application_.resizeSurface(size.width, size.height);
    }
}

void DesktopHost::waitInBackground() {
    application_.didEnterBackground();
    // SDL_WaitEvent blocks, so a minimized game draws no frames and uses next to no processor
    // time. A quit event ends the wait too, and the application is still told of its return to the
    // foreground.
    for (SDL_Event event; !isClosed_ && window_.isMinimized() && SDL_WaitEvent(&event);) {
        handleEvent(event);
    }
    application_.willEnterForeground();
}

void DesktopHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        isClosed_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        // A touch screen knows no hovering, so motion counts only while the left button is held.
        if (isMouseDown_) {
            handleTouch(TouchPhase::Moved, kMouseFinger,
                        window_.toPixel(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
        handleFinger(TouchPhase::Began, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        handleFinger(TouchPhase::Moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        handleFinger(TouchPhase::Ended, event.tfinger);
        break;
    default:
        // Text and key events matter only to the naming box; without one they are dropped.
        if (namingBox_) {
            handleNamingEvent(event);
        }
    }
}

void DesktopHost::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        isMouseDown_ = event.state == SDL_PRESSED;
        handleTouch(isMouseDown_ ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
                    window_.toPixel(event.x, event.y));
    }
}

void DesktopHost::handleWheel(const SDL_MouseWheelEvent& event) {
    // During a drag the wheel's first finger would pinch together with the mouse's.
    if (event.y != 0 && !isMouseDown_) {
        postWheelPinch(director().getTouches(),
                       toDesignPoint(window_.toPixel(event.mouseX, event.mouseY)), event.y);
    }
}

void DesktopHost::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers are not on the window; they come as the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives finger positions as fractions of the window: 0.5 on a surface 1080 pixels wide
        // is pixel 540.
        const Size surface = director().getViewport().frameSize;
        handleTouch(phase, static_cast<int>(event.fingerId),
                    {event.x * surface.width, event.y * surface.height});
    }
}

void DesktopHost::handleTouch(TouchPhase phase, int id, Point pixel) {
    if (!namingBox_) {
        application_.postTouch(phase, id, pixel);
        return;
    }
    // From here on the box is open and the game gets no new touches. A button counts only if the
    // touch both begins and ends on it, so sliding off before letting go answers nothing.
    const std::optional<NamingBox::Answer> answer = namingBox_->findButtonAt(toDesignPoint(pixel));
    if (phase == TouchPhase::Began) {
        pressedAnswer_ = answer;
    } else if (phase == TouchPhase::Ended) {
        // The finger may have gone down on the game before the box opened.
        application_.postTouch(TouchPhase::Cancelled, id, pixel);
        if (answer && answer == pressedAnswer_) {
            closeNamingBox(*answer);
        }
    }
}

void DesktopHost::handleNamingEvent(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        namingBox_->type(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        namingBox_->compose(event.edit.text);
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        // SDL leaves the text of this event to its receiver to free, which the handle does at the
        // end of the branch.
        const SdlHandle<char, SDL_free> text(event.editExt.text);
        // While the input method is composing, keys belong to it. Return may then be choosing a
        // candidate and must not close the box.
        namingBox_->compose(text.get());
    } else if (event.type == SDL_KEYDOWN && !namingBox_->isComposing()) {
        handleNamingKey(event.key.keysym.sym);
    }
}

void DesktopHost::handleNamingKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) {
        namingBox_->eraseLastCharacter();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        closeNamingBox(NamingBox::Answer::Accept);
    } else if (key == SDLK_ESCAPE) {
        closeNamingBox(NamingBox::Answer::Cancel);
    }
}

void DesktopHost::closeNamingBox(NamingBox::Answer answer) {
    if (answer == NamingBox::Answer::Accept) {
        // The name has to be fetched before the box is let go below. Cancel delivers nothing.
        deliverCenterName(namingBox_->getName());
    }
    namingBox_ = nullptr;
    pressedAnswer_.reset();
    SDL_StopTextInput();
}

} // namespace kelvaro
