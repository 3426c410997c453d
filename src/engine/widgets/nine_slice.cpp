/*
 * Draws an image at any size while its corners keep their own size: edges stretch along one axis
 * and the middle along both. `draw` cuts the node and the image into three columns and three rows
 * with equal borders, then maps each part onto its counterpart.
 */
#include "engine/widgets/nine_slice.h"

#include "engine/director.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvaro {
namespace {

using Cuts = std::array<float, 4>;

// Four cuts bound three strips: a length of 100 with an edge of 20 gives 0, 20, 80 and 100.
Cuts cut(float length, float edge) {
    return {0, edge, length - edge, length};
}

} // namespace

NineSlice::NineSlice(std::string_view image, Size size)
    : texture_(director().getTextures().getTexture(image)) {
    setAnchor(anchor::kCenter);
    setContentSize(size);
}

void NineSlice::draw(Painter& painter, const Transform& toScene) const {
    if (!texture_) {
        return;
    }
    const Size size = getContentSize();
    const Rect image = texture_->getBounds();
    // At the image's own size nothing stretches, so one draw does the work of nine.
    if (size == image.size()) {
        painter.drawImage(toScene, image, *texture_, image, getTint());
        return;
    }
    // Half the node's width is the limit that keeps the borders from overlapping. An image 60 wide
    // on a node 30 wide gets borders of 15, not 20, and a middle column of width 0.
    const float side = std::floor(std::min(image.width / 3, size.width / 2));
    const float rim = std::floor(std::min(image.height / 3, size.height / 2));
    const Cuts x = cut(size.width, side);
    const Cuts y = cut(size.height, rim);
    const Cuts u = cut(image.width, side);
    const Cuts v = cut(image.height, rim);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            // The image's rows count downward, the node's upward.
            painter.drawImage(
                toScene, {x[col], y[row], x[col + 1] - x[col], y[row + 1] - y[row]}, *texture_,
                {u[col], v[2 - row], u[col + 1] - u[col], v[3 - row] - v[2 - row]}, getTint());
        }
    }
}

} // namespace kelvaro
