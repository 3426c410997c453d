#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace kelvaro {

/// An image that fills its content size by stretching only its middle thirds, so that the corners
/// keep their shape. Anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice(std::string_view image, Size size);

protected:
    void draw(Painter& painter, const Transform& toScene) const override;

private:
    Ref<Texture> texture_;
};

} // namespace kelvaro
