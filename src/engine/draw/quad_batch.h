#pragma once

#include "engine/draw/atlas.h"
#include "engine/draw/painter.h"
#include "engine/draw/viewport.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace kelvaro {

class Node;

/// All of a frame's drawing that needs no GL: it turns node trees into culled triangles that are
/// snapped to the surface's pixels and textured from one atlas.
class QuadBatch final : private Painter {
public:
    static constexpr int kVerticesPerQuad = 6;

    struct Vertex {
        /// In surface pixels from the bottom left.
        Point position;
        Point texel;
        /// Premultiplied RGBA.
        std::array<std::uint8_t, 4> color{};
    };

    explicit QuadBatch(Fonts& fonts) : atlas_(fonts) {}

    /// Replaces the vertices with those of the trees, back to front. A null root is skipped.
    void prepare(const Viewport& viewport, std::initializer_list<const Node*> roots);

    const std::vector<Vertex>& getVertices() const { return vertices_; }
    /// The whole pixels that the design area covers.
    const Rect& getClip() const { return clip_; }
    Atlas& getAtlas() { return atlas_; }
    const Atlas& getAtlas() const { return atlas_; }

private:
    void drawImage(const Transform& toScene, const Rect& target, const Texture& texture,
                   const Rect& source, Tint tint) override;
    void fillRect(const Transform& toScene, const Rect& target, Tint top, Tint bottom) override;
    void drawText(const Transform& toScene, const TextLayout& text, Tint tint) override;

    void collect(std::initializer_list<const Node*> roots);
    bool isInView(const Rect& pixels) const;
    void addQuad(const Transform& toPixels, const Rect& target, const Rect& texels, Tint top,
                 Tint bottom);

    Atlas atlas_;
    Transform sceneToPixels_;
    Rect clip_;
    std::vector<Vertex> vertices_;
};

} // namespace kelvaro
