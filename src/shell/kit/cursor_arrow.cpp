#include "shell/kit/cursor_arrow.h"

#include "engine/scene/sprite.h"

namespace kelvaro {

Ref<Node> createCursorArrow() {
    Ref<Node> cursor = Node::create();
    cursor->addChild(Sprite::create("arrow_4.png"))
        ->runAction(Action().moveBy(0.5f, {5, 0}).moveBy(0.5f, {-5, 0}).repeatForever());
    return cursor;
}

} // namespace kelvaro
