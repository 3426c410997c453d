#pragma once

#include "engine/scene/sprite.h"

#include <string_view>

namespace kelvaro {

/// A figure of the title's street. It walks past, or in at the door, and some time later returns.
class CoverPerson : public Node {
public:
    static Ref<CoverPerson> create(std::string_view sheet, Point entryPoint) {
        return makeRef<CoverPerson>(sheet, entryPoint);
    }

    /// `entryPoint` is the door's place in the street.
    CoverPerson(std::string_view sheet, Point entryPoint);

    /// One frame's walk.
    void step();

private:
    void initPosition();
    void resetPerson();
    bool isTurningToDoor() const;
    bool hasLeftStreet() const;

    Sprite* body_ = nullptr;
    Point entryPoint_;
    bool isComingOut_ = false;
    bool isFacingLeft_ = false;
    bool isGoingIn_ = false;
};

} // namespace kelvaro
