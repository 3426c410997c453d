#pragma once

#include "model/objects/center_object.h"

namespace kelvaro {

/// The blinking likeness of what build mode holds. Its origin is its first cell's.
class BuildPreview : public Node {
public:
    static Ref<BuildPreview> create(const CenterObject& object) {
        return makeRef<BuildPreview>(object);
    }

    explicit BuildPreview(const CenterObject& object);

    Sprite* getPicture() const { return picture_; }

private:
    Sprite* addBlinking(std::string_view image, Point at);

    Sprite* picture_ = nullptr;
};

} // namespace kelvaro
