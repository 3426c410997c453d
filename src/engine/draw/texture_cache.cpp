/*
 * Finds images and named frames by name, reading an image when it is first asked for. Frame lists
 * are property lists that name one sheet and cut rectangles from it; their frames join those added
 * by hand in one map, where a later name replaces an earlier one. Failures are noted by name.
 */
#include "engine/draw/texture_cache.h"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace kelvaro {
namespace {

// A dictionary's children are keys and values in turn.
pugi::xml_node findValue(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node candidate : dictionary.children("key")) {
        if (key == candidate.child_value()) {
            // Default parsing drops comments and the white space between elements, so the next
            // sibling is the value.
            return candidate.next_sibling();
        }
    }
    return {};
}

std::optional<Rect> readRect(pugi::xml_node array, const Rect& bounds) {
    std::vector<float> numbers;
    for (const pugi::xml_node integer : array.children("integer")) {
        numbers.push_back(static_cast<float>(integer.text().as_uint()));
    }
    // Numbers are read as unsigned, so checking the far corner is enough. On a 100 by 50 sheet,
    // 10, 20, 30, 40 ends at (40, 60) and is refused.
    if (numbers.size() != 4 ||
        !bounds.contains({numbers[0] + numbers[2], numbers[1] + numbers[3]})) {
        return std::nullopt;
    }
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

Texture* TextureCache::getTexture(std::string_view image) {
    if (const auto found = textures_.find(image); found != textures_.end()) {
        return found->second;
    }
    const std::string name(image);
    // The empty entry is made before reading, so a failed image is remembered as null and not read
    // again.
    Ref<Texture>& texture = textures_[name];
    if (const auto png = files_.readAsset(image)) {
        texture = Texture::decode(name, *png);
    }
    if (!texture) {
        missing_.insert(name);
    }
    return texture;
}

Texture* TextureCache::loadFrameList(std::string_view list) {
    const std::string xml = files_.readAsset(list).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        missing_.emplace(list);
        return nullptr;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    Texture* sheet = getTexture(findValue(root, "image").child_value());
    if (!sheet) {
        return nullptr;
    }
    for (const pugi::xml_node key : findValue(root, "frames").children("key")) {
        // A bad rectangle skips its own frame and leaves the rest of the list to load.
        if (const auto rect = readRect(key.next_sibling(), sheet->getBounds())) {
            frames_[key.child_value()] = {sheet, *rect};
        }
    }
    return sheet;
}

void TextureCache::addFrame(std::string_view name, std::string_view image, const Rect& rect) {
    // A missing image still registers the frame, with no texture, so getFrame finds it and does
    // not note the frame's name.
    frames_[std::string(name)] = {getTexture(image), rect};
}

SpriteFrame TextureCache::getFrame(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) {
        return found->second;
    }
    missing_.emplace(name);
    return {};
}

} // namespace kelvaro
