#pragma once

#include "engine/widgets/nine_slice.h"

#include <functional>

namespace kelvaro {

/// A tappable area inside a view that pans and zooms. It is asked after that view, is hit even at
/// opacity 0, and fires only for a tap: the end of a drag or a pinch does nothing.
class ControlButton : public NineSlice {
public:
    static constexpr int kTouchPriority = 1;

    static Ref<ControlButton> create(std::string_view background, Size size) {
        return makeRef<ControlButton>(background, size);
    }

    ControlButton(std::string_view background, Size size);

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool isPressedAt(Point inScene) const override;
    void touchEnded(const Touch& touch) override;

private:
    std::function<void()> action_;
    bool enabled_ = true;
};

} // namespace kelvaro
