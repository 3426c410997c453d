#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kelvaro {

/// A fresh directory that goes away with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "kelvaro-XXXXXX") {
        if (!mkdtemp(path_.data())) {
            std::abort();
        }
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() { std::filesystem::remove_all(path_); }

    const std::string& getPath() const { return path_; }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream(std::filesystem::path(path_) / name, std::ios::binary) << bytes;
    }

    /// Makes every `Files::replace` of that name fail, even for root: a directory takes the place
    /// of its draft.
    void blockWrites(std::string_view name) const {
        std::filesystem::create_directory(path_ + '/' + std::string(name) + ".new");
    }

private:
    std::string path_;
};

} // namespace kelvaro
