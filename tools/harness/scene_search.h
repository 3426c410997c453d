#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace kelvaro {

/// Appends every `T` at or below `root` that is not hidden, in drawing order.
template <class T>
void collectVisible(Node& root, std::vector<T*>& found) {
    if (!root.isVisible()) {
        return;
    }
    if (auto* match = dynamic_cast<T*>(&root)) {
        found.push_back(match);
    }
    for (Node* child : root.getChildren()) {
        collectVisible(*child, found);
    }
}

template <class T>
std::vector<T*> findVisible(Node& root) {
    std::vector<T*> found;
    collectVisible(root, found);
    return found;
}

} // namespace kelvaro
