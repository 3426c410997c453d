#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kelvaro {

/// The assets folder beside the running program. Throws `std::runtime_error` when there is none.
inline std::string findPackagedAssets() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("the assets are missing from " + folder.string());
    }
    return folder;
}

} // namespace kelvaro
