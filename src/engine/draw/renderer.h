#pragma once

#include "engine/draw/quad_batch.h"

namespace kelvaro {

/// Draws node trees with OpenGL ES 2.0 into whatever context is current. Only `draw` calls GL: it
/// makes the GL objects when it first needs them, and they go with their context.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    explicit Renderer(Fonts& fonts) : batch_(fonts) {}

    /// Fills the whole surface: the trees back to front within the design area, and dark borders.
    void draw(const Viewport& viewport, std::initializer_list<const Node*> roots);
    /// The context is gone, and the next `draw` builds everything anew. Nothing is deleted: in a
    /// new context the old names may be someone else's.
    void forgetContext();

    /// Of the last `draw`.
    const Statistics& getStatistics() const { return statistics_; }

private:
    struct GlObjects {
        unsigned program = 0;
        unsigned page = 0;
        int pageHeight = 0;
    };

    void updatePage();
    void clearSurface(Size frame) const;
    void drawQuads(Size frame);

    QuadBatch batch_;
    GlObjects gl_;
    Statistics statistics_;
};

} // namespace kelvaro
