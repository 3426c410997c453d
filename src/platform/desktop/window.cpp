/*
 * Opens the SDL window with its OpenGL ES context and converts between window units and surface
 * pixels. open has to succeed before the other methods are used, since they work on the window it
 * creates. Both conversions go through getPixelsPerUnit, which measures the ratio afresh on each
 * call and so follows a window that is resized or moved to a denser display.
 */
#include "platform/desktop/window.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace kelvaro {
namespace {

constexpr WindowSize kPreferredSize{640, 960};
constexpr WindowSize kSmallestSize{160, 160};
constexpr int kTitleBarRoom = 40;

WindowSize getLargestSizeThatFits() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kPreferredSize;
    }
    // Takes the tightest of three heights: the preferred one, the desktop's less the title bar,
    // and the one whose width still fits. A usable area of 1366x728 gives min(960, 688, 2049) =
    // 688, and so a width of 458. Multiplying before dividing matters, because 960 / 640 in whole
    // numbers would be 1.
    const int height = std::min({kPreferredSize.height, desktop.h - kTitleBarRoom,
                                 desktop.w * kPreferredSize.height / kPreferredSize.width});
    return {height * kPreferredSize.width / kPreferredSize.height, height};
}

} // namespace

bool Window::open(std::optional<WindowSize> size, const std::filesystem::path& icon) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = size.value_or(getLargestSizeThatFits());
    window_.reset(
        SDL_CreateWindow("Kelvaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.width, kSmallestSize.height);
    setIcon(icon);
    // SDL also makes the new context current. As context_ is declared after window_, it is
    // destroyed first, while its window still exists.
    context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

WindowSize Window::getSurfaceSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

Point Window::toPixel(int x, int y) const {
    return Point{static_cast<float>(x), static_cast<float>(y)} * getPixelsPerUnit();
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::setTextInputPlace(Point pixel) const {
    // The reverse of toPixel: at 2 pixels a unit, pixel (300, 200) becomes (150, 100).
    const Point place = pixel * (1 / getPixelsPerUnit());
    const SDL_Rect rect{static_cast<int>(place.x), static_cast<int>(place.y), 1, 1};
    SDL_SetTextInputRect(&rect);
}

void Window::present() const {
    SDL_GL_SwapWindow(window_.get());
}

// The icon is optional: a file that cannot be read or decoded just leaves the window without it,
// and open carries on.
void Window::setIcon(const std::filesystem::path& icon) const {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, icon.c_str())) {
        return;
    }
    // Has to come between the two reads, because the buffer size and the row stride below are
    // worked out from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return;
    }
    // The surface borrows the pixels instead of copying them, so the vector is declared first and
    // outlives it.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
        static_cast<int>(PNG_IMAGE_ROW_STRIDE(image)), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

float Window::getPixelsPerUnit() const {
    // Starts at 1 so that the division below has a usable divisor even if SDL writes nothing.
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(getSurfaceSize().width) / static_cast<float>(width);
}

} // namespace kelvaro
