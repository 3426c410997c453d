#pragma once

#include "engine/core/geometry.h"

#include <algorithm>

namespace kelvaro {

/// How the design area lies on the surface: scaled uniformly so that all of it shows, and centred.
struct Viewport {
    /// The surface, in pixels.
    Size frameSize;
    /// The window as the game sees it, in points.
    Size designSize;

    /// Pixels to a point.
    float getScale() const {
        return std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    }

    /// The pixels that the design area covers.
    Rect getArea() const {
        const Size area{designSize.width * getScale(), designSize.height * getScale()};
        const Point corner = frameSize.center() - area.center();
        return {corner.x, corner.y, area.width, area.height};
    }

    /// Surface pixels count from the top left, as hosts report touches.
    Point toDesignPoint(Point pixel) const {
        const Rect area = getArea();
        return Point{pixel.x - area.x, area.y + area.height - pixel.y} * (1 / getScale());
    }

    Point toPixel(Point point) const {
        const Rect area = getArea();
        return {area.x + point.x * getScale(), area.y + area.height - point.y * getScale()};
    }
};

} // namespace kelvaro
