/*
 * Gives a layer the window's size once, when it is constructed.
 */
#include "engine/scene/layer.h"

#include "engine/director.h"

namespace kelvaro {

Layer::Layer() {
    setContentSize(director().getWindowSize());
}

} // namespace kelvaro
