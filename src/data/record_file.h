#pragma once

#include "engine/director.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

namespace kelvaro {

static_assert(std::endian::native == std::endian::little, "files are images of their records");

template <class Record>
concept FileRecord = std::is_trivially_copyable_v<Record> && std::is_standard_layout_v<Record>;

template <FileRecord Record>
std::string_view asBytes(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Fills the record from the start of `bytes`; what they do not reach becomes zero.
template <FileRecord Record>
void readRecord(std::string_view bytes, Record& record) {
    auto* target = reinterpret_cast<char*>(&record);
    const std::size_t count = bytes.copy(target, sizeof record);
    std::fill(target + count, target + sizeof record, '\0');
}

/// The record at the start of a file of the writable directory; nothing when it does not open.
template <FileRecord Record>
std::optional<Record> loadRecord(std::string_view file) {
    const auto bytes = director().getFiles().read(file, sizeof(Record));
    if (!bytes) {
        return std::nullopt;
    }
    Record record;
    readRecord(*bytes, record);
    return record;
}

/// Replaces the file, all or nothing, and returns whether it did.
template <FileRecord Record>
[[nodiscard]] bool saveRecord(std::string_view file, const Record& record) {
    return director().getFiles().replace(file, asBytes(record));
}

} // namespace kelvaro
