#pragma once

#include "engine/core/geometry.h"
#include "platform/desktop/options.h"
#include "platform/desktop/sdl_handle.h"

#include <SDL.h>

#include <filesystem>

namespace kelvaro {

/// The game's window, with a current OpenGL ES 2.0 context. On a dense display the surface has more
/// pixels than the window has units; only the mouse and the input method count in those units.
class Window {
public:
    /// False on failure, which `SDL_GetError` explains. With no size, it picks one that fits.
    [[nodiscard]] bool open(std::optional<WindowSize> size, const std::filesystem::path& icon);

    WindowSize getSurfaceSize() const;
    Point toPixel(int x, int y) const;
    bool isMinimized() const;
    /// Where an input method should show its candidates, in pixels from the top left.
    void setTextInputPlace(Point pixel) const;
    void present() const;

private:
    void setIcon(const std::filesystem::path& icon) const;
    float getPixelsPerUnit() const;

    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<void, SDL_GL_DeleteContext> context_;
};

} // namespace kelvaro
