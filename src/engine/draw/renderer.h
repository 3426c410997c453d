#pragma once

#include "engine/draw/viewport.h"
#include "engine/text/fonts.h"

#include <initializer_list>

namespace kelvaro {

class Node;

/// Draws node trees with OpenGL ES 2.0 into whatever context is current.
class Renderer {
public:
    explicit Renderer(Fonts& /*fonts*/) {}

    void draw(const Viewport& /*viewport*/, std::initializer_list<const Node*> /*roots*/) {}
    void forgetContext() {}
};

} // namespace kelvaro
