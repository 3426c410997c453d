/*
 * Gives OpenGL ES a pixel buffer to draw into through EGL's surfaceless platform, and reads it
 * back as a picture. The constructor makes the context current on the calling thread, so drawing,
 * `finish` and `readPicture` belong on that same thread.
 */
#include "offscreen/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace kelvaro {
namespace {

EGLConfig chooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr std::array kWanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // When nothing matches, the config stays null and the constructor fails at making the surface.
    eglChooseConfig(display, kWanted.data(), &config, 1, &count);
    return config;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height),
      display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    eglInitialize(display_, nullptr, nullptr);
    EGLConfig config = chooseConfig(display_);
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size.data());
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
    // Failures of the earlier EGL calls are not checked one by one; they show here as a missing
    // handle or a failed bind.
    if (!surface_ || !context_ ||
        eglMakeCurrent(display_, surface_, surface_, context_) == EGL_FALSE) {
        // The destructor does not run for an object whose constructor throws, so the handles are
        // released here.
        destroy();
        throw std::runtime_error(
            fmt::format("EGL gives no OpenGL ES 2.0 surface of {}x{}", width, height));
    }
}

OffscreenContext::~OffscreenContext() {
    destroy();
}

// The display stays initialised: terminating it unloads the driver, whose own allocations
// LeakSanitizer would then report.
void OffscreenContext::destroy() {
    // EGL puts off destroying a context or surface that is still current, so both are unbound
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void OffscreenContext::finish() const {
    glFinish();
}

Picture OffscreenContext::readPicture() const {
    const auto width = static_cast<std::size_t>(width_);
    std::vector<std::array<std::uint8_t, 4>> rgba(width * height_);
    // Four bytes a pixel also suit GL's default row alignment of 4, so the rows arrive without
    // padding at any width.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Picture picture{width_, height_, std::vector<Color>(rgba.size())};
    // Turns the rows over and drops alpha. In a picture of 4x3, `i` = 1 is the top row's second
    // pixel and comes from (3 - 1 - 0) * 4 + 1 = 9.
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // GL's rows count from the bottom.
        const auto& pixel = rgba[(height_ - 1 - i / width) * width + i % width];
        picture.pixels[i] = {pixel[0], pixel[1], pixel[2]};
    }
    return picture;
}

} // namespace kelvaro
