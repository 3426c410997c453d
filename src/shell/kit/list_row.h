#pragma once

#include "shell/kit/layout.h"

namespace kelvaro {

/// What the list rows share: one button, the content that lies on it, and the object that a tap
/// reports. A row's origin is its centre.
class ListRow : public Node {
public:
    Counted* getUserObject() const { return userObject_; }
    MenuItem* getButton() const { return button_; }

    /// An empty row keeps its background, but shows no content and takes no taps.
    void setIsShow(bool show);

protected:
    /// Adds the button and, above it, the node for the content. The action is the row's own.
    void addRowButton(ButtonPlan plan);
    Node& getContent() const { return *content_; }
    void setUserObject(Counted* object) { userObject_ = object; }
    virtual void confirmButtonCallback() = 0;

private:
    Menu* menu_ = nullptr;
    MenuItem* button_ = nullptr;
    Node* content_ = nullptr;
    Ref<Counted> userObject_;
};

} // namespace kelvaro
