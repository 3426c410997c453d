/*
 * Checks money texts, random floats and the small files that keep settings, the high score, opened
 * items and staff. The file tests save and load through the public calls, and look at the raw
 * bytes where size or damage matters. Several change the values in memory or the stored file
 * between the two steps, to show where a result comes from.
 */
#include "data/utils.h"
#include "support/table_fixture.h"

#include <limits>
#include <set>

namespace kelvaro {
namespace {

TEST(MoneyText, HasASignSeparatorsAndOnRequestASuffix) {
    // Shortening cuts off and does not round: 999,999 gives $999K and -2,500 gives -$2K. Millions
    // keep their separators, as in -$2,147M.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {0, "$0", "$0"},
        {999, "$999", "$999"},
        {1000, "$1,000", "$1K"},
        {999'999, "$999,999", "$999K"},
        {12'345'678, "$12,345,678", "$12M"},
        {-2500, "-$2,500", "-$2K"},
        {std::numeric_limits<int>::min(), "-$2,147,483,648", "-$2,147M"},
    };
    // The smallest int is among the cases because its positive counterpart does not fit an int, so
    // plain negation would overflow.
    for (const auto& [amount, full, shortened] : cases) {
        EXPECT_EQ(Utils::getFormatMoneyStr(amount), full);
        EXPECT_EQ(Utils::getFormatMoneyStr(amount, true), shortened);
    }
}

TEST(Random, AFloatFromZeroToOneHasElevenValues) {
    std::set<float> values;
    // If the eleven values are equally likely, the chance that a given one is missing after 1000
    // draws is (10/11)^1000, less than 1 in 10^41.
    for (int draw = 0; draw < 1000; ++draw) {
        values.insert(Utils::getRandFloatNum(0, 1));
    }
    EXPECT_EQ(values.size(), 11U);
    // The upper end itself must be among the values.
    EXPECT_EQ(*values.rbegin(), 1.0f);
}

using SmallFiles = TableFixture;

TEST_F(SmallFiles, SettingsSurviveAndDamagedVolumesAreHeldInRange) {
    // Loaded before this test has saved anything, so these are the defaults.
    GameSetting::load();
    EXPECT_EQ(GameSetting::getBgmLevel(), 1);
    EXPECT_EQ(GameSetting::getLanguage(), GameSetting::kEnglish);

    GameSetting::setBgmLevel(0.25f);
    ASSERT_TRUE(GameSetting::save());
    // Changes the value in memory, so that the 0.25 below can only come from the file.
    GameSetting::setBgmLevel(1);
    GameSetting::load();
    EXPECT_EQ(GameSetting::getBgmLevel(), 0.25f);

    // Holds two volumes, music and then sound, and nothing after them. The NaN becomes 0, the 9 is
    // held to 1, and the language comes out as Chinese, unlike the English of the first load.
    writable.write("stg.dat", asBytes(std::array{std::numeric_limits<float>::quiet_NaN(), 9.0f}));
    GameSetting::load();
    EXPECT_EQ(GameSetting::getBgmLevel(), 0);
    EXPECT_EQ(GameSetting::getSoundLevel(), 1);
    EXPECT_EQ(GameSetting::getLanguage(), GameSetting::kChinese);
}

TEST_F(SmallFiles, OnlyMoreMoneyReplacesTheHighScore) {
    // The first record is accepted even with negative money, as there is none to beat. After it an
    // equal amount is refused, and -4 beats -5.
    EXPECT_TRUE(Utils::saveHighestRecord({.name = "First", .money = -5}));
    EXPECT_FALSE(Utils::saveHighestRecord({.name = "Equal", .money = -5}));
    EXPECT_EQ(Utils::loadHighestRecord()->name.str(), "First");
    EXPECT_TRUE(Utils::saveHighestRecord({.name = "Richer", .money = -4}));
    EXPECT_EQ(Utils::loadHighestRecord()->name.str(), "Richer");
}

TEST_F(SmallFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
    // Each writer puts its number into the data, so the second write would change the file if it
    // got through. The comma in the first one makes the result of save the answer.
    const std::vector<std::pair<std::string, std::function<bool(int)>>> writers{
        {"stg.dat", [](int n) { return GameSetting::setLanguage(n), GameSetting::save(); }},
        {"hs.dat", [](int n) { return Utils::saveHighestRecord({.money = n}); }},
        {"pSave.dat",
         [](int n) {
             return Utils::saveOpenedItem({{ItemType::Combo, n}});
         }},
        {"staffSave.dat",
         [](int n) { return Utils::saveStaffAbilities(std::array{StaffAbilityData{n}}); }},
    };
    for (const auto& [file, write] : writers) {
        // This write has to succeed, or there would be no old file to compare with.
        ASSERT_TRUE(write(1)) << file;
        const auto before = engine.getFiles().read(file);
        writable.blockWrites(file);
        EXPECT_FALSE(write(2)) << file;
        EXPECT_EQ(engine.getFiles().read(file), before) << file;
    }
}

TEST_F(SmallFiles, TheFirstHundredOpenedEntriesAreKeptUpToAForeignOne) {
    OpenedItems items;
    for (int id = 1; id <= 101; ++id) {
        Utils::addOpenedItem(items, ItemType::Recipe, id);
        // Offers id 1 again each time. If it were stored twice, the copies would use up the room
        // and the last entry kept would not be 100.
        Utils::addOpenedItem(items, ItemType::Recipe, 1);
    }
    ASSERT_TRUE(Utils::saveOpenedItem(items));
    // 1,200 bytes are 100 entries of 12 bytes, so id 101 is left out.
    EXPECT_EQ(engine.getFiles().read("pSave.dat")->size(), 1200U);
    EXPECT_EQ(Utils::loadOpenedItem().back().id, 100);

    // Loading stops at the first entry of a type that does not belong here. The two before it
    // remain, and the 97 after it are lost as well.
    items[2].type = ItemType::Staff;
    ASSERT_TRUE(Utils::saveOpenedItem(items));
    EXPECT_EQ(Utils::loadOpenedItem().size(), 2U);
}

TEST_F(SmallFiles, ACarriedOverRecordCountsOnlyWithAKnownPost) {
    // Only post 1 is known, so the record of staff 5 with post 99 is written but not given back.
    setTable<PostData>({{.id = 1}});
    ASSERT_TRUE(Utils::saveStaffAbilities(std::vector<StaffAbilityData>{
        {.id = 4, .salary = 1, .postId = 1}, {.id = 4, .postId = 1}, {.id = 5, .postId = 99}}));

    EXPECT_EQ(engine.getFiles().read("staffSave.dat")->size(), 2280U);
    // Staff 4 was written twice, and the earlier record, the one with a salary, wins.
    EXPECT_EQ(Utils::loadStaffAbilities(4)->salary, 1);
    EXPECT_FALSE(Utils::loadStaffAbilities(5));
    EXPECT_FALSE(Utils::loadStaffAbilities(6));
}

} // namespace
} // namespace kelvaro
