#pragma once

#include "engine/scene/layer.h"

namespace kelvaro {

/// A layer filled with a vertical gradient, or with one colour.
class GradientLayer : public Layer {
public:
    static Ref<GradientLayer> create(Color top, Color bottom) {
        return makeRef<GradientLayer>(top, bottom);
    }

    GradientLayer(Color top, Color bottom) : top_(top), bottom_(bottom) {}

protected:
    void draw(Painter& painter, const Transform& toScene) const override {
        const Size size = getContentSize();
        painter.fillRect(toScene, {0, 0, size.width, size.height}, {top_, getOpacity()},
                         {bottom_, getOpacity()});
    }

private:
    Color top_;
    Color bottom_;
};

} // namespace kelvaro
