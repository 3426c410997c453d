/*
 * Hangs the arrow under a plain node and swings only the arrow, half a second out by `bob` and
 * half a second back, so the caller can place the node freely.
 */
#include "shell/kit/cursor_arrow.h"

#include "engine/scene/sprite.h"

namespace kelvaro {

Ref<Node> createCursorArrow(Point bob) {
    Ref<Node> cursor = Node::create();
    cursor->addChild(Sprite::create("arrow_4.png"))
        ->runAction(Action().moveBy(0.5f, bob).moveBy(0.5f, Point{} - bob).repeatForever());
    return cursor;
}

} // namespace kelvaro
