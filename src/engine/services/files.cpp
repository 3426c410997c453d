/*
 * Reads whole files or their first bytes into strings, and replaces files so that a reader finds
 * either the old contents or the new. Both kinds of read go through `readFile` and differ only in
 * the directory put before the name. A replacement is written to a draft beside its target, forced
 * to disk, renamed over the target, and then the directory is flushed; that order is what keeps
 * the old file whole.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace kelvaro {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> chunk{};
    // Asks for no more than is still allowed. With `maxBytes` 1 the first pass reads 1 byte, the
    // second asks for 0, gets 0 and ends the loop.
    while (const std::size_t count = std::fread(
               chunk.data(), 1, std::min(chunk.size(), maxBytes - bytes.size()), file.get())) {
        bytes.append(chunk.data(), count);
    }
    // A count of 0 means either the end or an error, so part of a file must not pass for the
    // whole.
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` returns 0 for an empty item, which would look like a failure, hence the test for no
    // bytes. `fflush` must come before `fsync`, which sees only what has left the stdio buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// A rename only survives a power cut once its directory is on disk too.
void flushDirectory(const std::string& path) {
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
}

} // namespace

Files::Files(std::string assetDirectory, std::string writableDirectory)
    : assetDirectory_(std::move(assetDirectory)), writableDirectory_(std::move(writableDirectory)) {
}

std::string Files::getAssetPath(std::string_view name) const {
    return assetDirectory_ + '/' + std::string(name);
}

std::string Files::getWritablePath(std::string_view name) const {
    return writableDirectory_ + '/' + std::string(name);
}

std::optional<std::string> Files::readAsset(std::string_view name) const {
    return readFile(getAssetPath(name), kWhole);
}

bool Files::exists(std::string_view name) const {
    // One byte is enough: an empty file still gives an empty string, not `nullopt`.
    return read(name, 1).has_value();
}

std::optional<std::string> Files::read(std::string_view name, std::size_t maxBytes) const {
    return readFile(getWritablePath(name), maxBytes);
}

bool Files::replace(std::string_view name, std::string_view bytes) const {
    const std::string path = getWritablePath(name);
    // In the same directory, since a rename cannot cross file systems.
    const std::string draft = path + ".new";
    if (!writeToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    flushDirectory(writableDirectory_);
    return true;
}

void Files::remove(std::string_view name) const {
    std::remove(getWritablePath(name).c_str());
}

} // namespace kelvaro
