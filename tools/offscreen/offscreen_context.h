#pragma once

#include "offscreen/picture.h"

namespace kelvaro {

/// An OpenGL ES 2.0 context and its surface, with no window and no display. It is current for as
/// long as it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when EGL cannot give one.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Waits until all that was drawn is on the surface.
    void finish() const;
    Picture readPicture() const;

private:
    void destroy();

    int width_;
    int height_;
    // EGL's handles, untyped so that its header and the window system's stay out of this one.
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace kelvaro
