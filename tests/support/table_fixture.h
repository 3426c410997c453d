#pragma once

#include "data/db_helper.h"
#include "data/game_setting.h"
#include "data/progression.h"
#include "data/record_file.h"
#include "engine/director.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace kelvaro {

/// A director over two empty directories, in English, for tests that bring small tables of their
/// own. There are no pictures: sprites are blank.
class TableFixture : public testing::Test {
public:
    /// The bytes of a table file whose records are all read.
    template <class Data>
    static std::string packTable(const std::vector<Data>& records) {
        const auto count = static_cast<std::int32_t>(records.size() + (Data::kSkipsLast ? 1 : 0));
        std::string bytes(asBytes(count));
        for (const Data& record : records) {
            bytes += asBytes(record);
        }
        return bytes;
    }

protected:
    TableFixture() {
        std::array<unsigned short, 3> unseeded{};
        seed48(unseeded.data());
        GameSetting::setLanguage(GameSetting::kEnglish);
    }

    ~TableFixture() override { DBHelper::clearInstance(); }

    /// Replaces one table, and has the database loaded afresh.
    template <class Data>
    void setTable(const std::vector<Data>& records) {
        writable.write(Data::kFile, packTable(records));
        DBHelper::clearInstance();
    }

    TemporaryDirectory assets;
    TemporaryDirectory writable;
    Director engine{{.assetDirectory = assets.getPath(), .writableDirectory = writable.getPath()}};
};

} // namespace kelvaro
