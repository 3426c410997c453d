#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace kelvaro {

/// A button of a `Menu`, anchored at its centre and as large as its normal image. An image is any
/// node, usually a sprite, and may carry labels.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    /// Without a selected image the normal one stays while the item is pressed. Without an action
    /// the item still swallows the touches that land on it.
    static Ref<MenuItem> create(Node* normal, Node* selected, Callback action = {});

    MenuItem();

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);

    void setAction(Callback action) { action_ = std::move(action); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Holds the item in its selected look, as the chosen one of a group of options.
    void setSelected(bool selected);

private:
    friend class Menu;

    void setPressed(bool pressed);
    void activate();
    void replaceImage(Node*& slot, Node* image);
    void showLook();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Callback action_;
    bool enabled_ = true;
    bool isSelected_ = false;
    bool isPressed_ = false;
};

} // namespace kelvaro
