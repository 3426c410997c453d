#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

/// The packaged assets and the writable directory. Contents travel as strings of bytes.
class Files {
public:
    static constexpr std::size_t kWhole = std::string::npos;

    Files(std::string assetDirectory, std::string writableDirectory);

    std::string getAssetPath(std::string_view name) const;
    std::optional<std::string> readAsset(std::string_view name) const;

    /// The rest work in the writable directory. `exists` means that the file opens for reading.
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name, std::size_t maxBytes = kWhole) const;
    /// All or nothing: after a failure, or a crash half way, the old file is still whole.
    [[nodiscard]] bool replace(std::string_view name, std::string_view bytes) const;
    void remove(std::string_view name) const;

private:
    std::string getWritablePath(std::string_view name) const;

    std::string assetDirectory_;
    std::string writableDirectory_;
};

} // namespace kelvaro
