#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/menu_item.h"

namespace kelvaro {

/// A layer, at its parent's origin, whose `MenuItem` children can be pressed. The highlight follows
/// the finger, and the item that has it fires on release.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Ref<Menu> create() { return makeRef<Menu>(); }

    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool isPressedAt(Point inScene) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    MenuItem* findItemAt(Point inScene) const;
    void highlight(MenuItem* item);

    Ref<MenuItem> highlighted_;
    bool enabled_ = true;
};

} // namespace kelvaro
