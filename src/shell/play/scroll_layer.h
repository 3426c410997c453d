#pragma once

#include "engine/scene/layer.h"

#include <optional>
#include <vector>

namespace kelvaro {

/// The play screen's viewport: one finger drags its content, two zoom it, and it glides back into
/// bounds when the last one lifts. Its own size stays that of the window when it was made.
class ScrollLayer : public Layer {
public:
    void init();
    void update(float dt) override;

    /// Gives the view its one content node. Call it before anything else.
    void setContainer(Node* content);
    void setZoomMaxScale(float scale) { zoomMaxScale_ = scale; }
    void setZoomMinScale(float scale) { zoomMinScale_ = scale; }
    /// The unscaled size that may be panned over, around the content's point `-offset`.
    void setScrollSize(Size size) { scrollSize_ = size; }
    /// Where the content's origin lies from the window's centre, in unscaled points.
    void setContentOffset(Point offset);
    Point getContentOffset() const { return contentOffset_; }
    /// Switching it off also forgets the fingers that are down.
    void setCanTouch(bool canTouch);

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    Point clampToBounds(Point position) const;
    float getFingerDistance() const;
    float getPinchedScale() const;
    void drag(Point movement);
    void beginPinch();
    void pinch();
    void glideIntoBounds();

    /// Stands at the window's centre and holds the container, which pans and holds the content.
    Node* view_ = nullptr;
    Node* container_ = nullptr;
    Node* content_ = nullptr;

    std::vector<Touch> touches_;
    Point pinchMidpoint_;
    /// In the content's points.
    float pinchStartDistance_ = 0;
    float zoomMaxScale_ = 1;
    float zoomMinScale_ = 1;
    Size scrollSize_;
    Point contentOffset_;
    std::optional<bool> isLandscape_;
    bool canTouch_ = true;
};

} // namespace kelvaro
