#pragma once

#include "engine/scene/node.h"

#include <utility>

namespace kelvaro {

/// Makes a screen or a dialog and runs its `init` with the arguments; empty when that fails.
template <class LayerType, class... Args>
Ref<LayerType> CreateLayer(Args&&... args) {
    return makeInitialized<LayerType>(std::forward<Args>(args)...);
}

/// A scene whose only child is a fresh layer; empty when the layer cannot be made.
template <class LayerType, class... Args>
Ref<Scene> CreateScene(Args&&... args) {
    const Ref<LayerType> layer = CreateLayer<LayerType>(std::forward<Args>(args)...);
    if (!layer) {
        return nullptr;
    }
    Ref<Scene> scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

} // namespace kelvaro
