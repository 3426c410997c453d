#pragma once

#include "engine/services/files.h"

#include <map>
#include <string>

namespace kelvaro {

/// A few strings that outlive the process, kept in one file of the writable directory.
class KeyValueStore {
public:
    explicit KeyValueStore(const Files& files);

    std::string getString(const std::string& key, const std::string& fallback) const;
    /// Neither the key nor the value may hold a NUL.
    void setString(const std::string& key, const std::string& value);
    /// Returns whether the strings reached the disk.
    bool flush() const;

private:
    const Files& files_;
    std::map<std::string, std::string> values_;
};

} // namespace kelvaro
