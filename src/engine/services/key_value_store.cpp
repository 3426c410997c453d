/*
 * Loads all pairs into a map at construction and serves reads and writes from that map. Changes
 * stay in memory until `flush` rewrites the whole file through `Files::replace`, so the `Files`
 * passed in must outlive the store.
 */
#include "engine/services/key_value_store.h"

#include <sstream>

namespace kelvaro {
namespace {

// Keys and values in turn, each ended by a NUL.
constexpr std::string_view kFileName = "store.dat";

} // namespace

KeyValueStore::KeyValueStore(const Files& files) : files_(files) {
    std::istringstream stream(files.read(kFileName).value_or(""));
    std::string key;
    std::string value;
    // A missing file reads as no pairs, a key without a value after it is dropped, and a repeated
    // key keeps its last value.
    while (std::getline(stream, key, '\0') && std::getline(stream, value, '\0')) {
        values_[key] = value;
    }
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : fallback;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool KeyValueStore::flush() const {
    std::string bytes;
    for (const auto& [key, value] : values_) {
        bytes.append(key).append(1, '\0').append(value).append(1, '\0');
    }
    return files_.replace(kFileName, bytes);
}

} // namespace kelvaro
