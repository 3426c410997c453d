#pragma once

#include "engine/scene/sprite.h"

#include <functional>

namespace kelvaro {

/// A thumb that is dragged along a track. Anchored at its centre.
class Slider : public Node {
public:
    struct Range {
        float low = 0;
        float high = 1;
    };

    struct Setup {
        Ref<Sprite> track;
        /// Lies over the track, and shows from its left end to the thumb.
        Ref<Sprite> progress;
        Ref<Sprite> thumb;
        /// The values at the ends of the track.
        Range range;
        /// Where the thumb stops.
        Range allowed;
        float value = 0;
        int touchPriority = 0;
        std::function<void(Slider& sender)> valueChanged;
    };

    static Ref<Slider> create(Setup setup) { return makeRef<Slider>(std::move(setup)); }

    explicit Slider(Setup setup);

    float getValue() const { return setup_.value; }

protected:
    bool isPressedAt(Point inScene) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void showValue(float value);

    Setup setup_;
};

} // namespace kelvaro
