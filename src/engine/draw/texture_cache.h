#pragma once

#include "engine/draw/texture.h"
#include "engine/services/files.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kelvaro {

/// Loads each packaged image once, and knows the named frames that are cut from them.
class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    /// Null when the image is missing or broken.
    Texture* getTexture(std::string_view image);

    /// Registers the frames of a packaged frame list and returns their sheet; null when either
    /// is missing or broken.
    Texture* loadFrameList(std::string_view list);
    void addFrame(std::string_view name, std::string_view image, const Rect& rect);
    SpriteFrame getFrame(std::string_view name);

    /// Every image, frame list and frame that was asked for in vain.
    const std::set<std::string>& getMissing() const { return missing_; }

private:
    const Files& files_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::set<std::string> missing_;
};

} // namespace kelvaro
