#pragma once

#include "engine/core/geometry.h"
#include "engine/draw/texture.h"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace kelvaro {

/// The tag of a node or an action that has none.
inline constexpr int kNoTag = -1;

/// A script of timed steps for a node. It is a plain value: keep it, copy it, run it on any number
/// of nodes; every run starts from the beginning.
///
///     arrow->runAction(Action().moveBy(0.5f, {5, 0}).moveBy(0.5f, {-5, 0}).repeatForever());
class Action {
public:
    Action& delay(float seconds);
    Action& moveTo(float seconds, Point position);
    Action& moveBy(float seconds, Point offset);
    Action& scaleTo(float seconds, float scale);
    /// From clear to opaque, whatever the opacity was; `fadeOut` is the reverse.
    Action& fadeIn(float seconds);
    Action& fadeOut(float seconds);
    /// Shows the frames in turn on a sprite, which keeps the last.
    Action& animate(const std::vector<SpriteFrame>& frames, float secondsPerFrame);
    Action& call(std::function<void()> function);

    /// These two repeat the whole script.
    Action& repeat(int times);
    Action& repeatForever();

    Action& withTag(int tag);
    int getTag() const { return tag_; }
    bool isEmpty() const { return steps_.empty(); }

private:
    friend class ActionRun;

    struct Wait {};
    struct Move {
        Point to;
        bool isRelative = false;
    };
    struct Scale {
        float to = 1;
    };
    struct Fade {
        bool in = true;
    };
    using Call = std::function<void()>;
    using Effect = std::variant<Wait, Move, Scale, Fade, SpriteFrame, Call>;

    struct Step {
        float seconds = 0;
        Effect effect;
    };

    Action& add(float seconds, Effect effect);

    std::vector<Step> steps_;
    /// Nothing means for ever.
    std::optional<int> rounds_ = 1;
    int tag_ = kNoTag;
};

} // namespace kelvaro
