/*
 * Checks how tables are read from packed files, copied to the writable directory and searched, and
 * how texts, fixed fields and replacements behave. Where a test changes a file after DBHelper has
 * been used, clearInstance makes the next access read again. Damaged input is expected to give
 * short or empty tables.
 */
#include "data/language.h"
#include "support/table_fixture.h"

#include <limits>

namespace kelvaro {
namespace {

using Tables = TableFixture;

// Builds a file image: a 32-bit count, then records with ids from 1. The count is given apart from
// the number of records, so a header can announce more or fewer than follow.
template <class Data>
std::string packWithCount(std::int32_t count, int records) {
    std::string bytes(asBytes(count));
    for (int id = 1; id <= records; ++id) {
        bytes += asBytes(Data{.id = id});
    }
    return bytes;
}

TEST_F(Tables, SomeHeadersAnnounceOneRecordMoreThanIsRead) {
    assets.write("client.db", packWithCount<ClientData>(12, 12));
    assets.write("arcadeGame.db", packWithCount<ArcadeGameData>(12, 12));

    // Both files announce and hold 12 records, yet the client table yields 11, so the meaning of
    // the count depends on the table.
    EXPECT_EQ(DBHelper::getTable<ClientDBValue>().size(), 11U);
    EXPECT_EQ(DBHelper::getTable<ArcadeGameDBValue>().size(), 12U);
}

TEST_F(Tables, ReadingEndsWithTheFileWhateverTheCountSays) {
    std::string cutShort = packWithCount<ArcadeGameData>(std::numeric_limits<int>::max(), 3);
    // Leaves two whole records and a single byte of the third. That third one still counts, but
    // with id 0 instead of 3.
    cutShort.resize(cutShort.size() - sizeof(ArcadeGameData) + 1);
    assets.write("arcadeGame.db", cutShort);
    assets.write("client.db", packWithCount<ClientData>(std::numeric_limits<int>::min(), 3));
    // One byte is too short even for the count.
    assets.write("post.db", "x");

    const auto& machines = DBHelper::getTable<ArcadeGameDBValue>();
    ASSERT_EQ(machines.size(), 3U);
    EXPECT_EQ(machines.back()->id, 0);
    EXPECT_TRUE(DBHelper::getTable<ClientDBValue>().empty());
    EXPECT_TRUE(DBHelper::getTable<PostDBValue>().empty());
}

TEST_F(Tables, TheFirstCopyWinsUntilItIsDeleted) {
    assets.write("staff.db", packWithCount<StaffData>(1, 1));
    DBHelper::getInstance();
    // The first use has already made a writable copy with one record. This newer asset stays
    // unseen, even by a new instance, until the copy is removed.
    assets.write("staff.db", packWithCount<StaffData>(2, 2));

    DBHelper::clearInstance();
    EXPECT_EQ(DBHelper::getTable<StaffDBValue>().size(), 1U);

    engine.getFiles().remove("staff.db");
    DBHelper::clearInstance();
    EXPECT_EQ(DBHelper::getTable<StaffDBValue>().size(), 2U);
}

TEST_F(Tables, AMissingAssetOrAFailedWriteLeavesNoCopy) {
    assets.write("staff.db", packWithCount<StaffData>(1, 1));
    writable.blockWrites("staff.db");

    // The record is found although no copy could be written.
    EXPECT_NE(DBHelper::findDBData<StaffDBValue>(1), nullptr);
    EXPECT_FALSE(engine.getFiles().exists("staff.db"));
    EXPECT_FALSE(engine.getFiles().exists("post.db"));
}

TEST_F(Tables, RecipesAreFoundByProductAndTheEarlierOfTwoWins) {
    // The second recipe's number equals the product searched for, so a search by number would
    // wrongly return 7 instead of 1.
    setTable<DevelopData>({{.number = 1, .productId = 7}, {.number = 7, .productId = 7}});

    EXPECT_EQ(DBHelper::findDBData<DevelopDBValue>(7)->number, 1);
    EXPECT_EQ(DBHelper::findDBData<DevelopDBValue>(1), nullptr);
}

TEST_F(Tables, TextsFollowTheLanguageAtOnce) {
    setTable<MessageData>(
        {{.id = static_cast<int>(Msg::Help), .english = "a\\nb", .chinese = "甲"}});

    // The row holds a backslash and an n as two characters; only loadWithNewLine turns them into a
    // line break.
    EXPECT_EQ(Language::load(Msg::Help), "a\\nb");
    EXPECT_EQ(Language::loadWithNewLine(Msg::Help), "a\nb");
    // Start has no row in this table and gives an empty text.
    EXPECT_EQ(Language::load(Msg::Start), "");
    GameSetting::setLanguage(GameSetting::kChinese);
    EXPECT_EQ(Language::load(Msg::Help), "甲");
}

TEST(FixedText, IsCutBetweenCharactersAndNeverReadPastItsField) {
    // Each of these characters takes three bytes in UTF-8. Two fill 6 of the 8 bytes, and a third
    // would need 9.
    EXPECT_EQ(FixedText<8>("遊樂場").str(), "遊樂");

    std::array<FixedText<4>, 2> neighbours;
    // Four letters fill the first field with no room for a terminator, so str has to stop at the
    // field's end and not run on into "efgh".
    readRecord("abcdefgh", neighbours);
    EXPECT_EQ(neighbours[0].str(), "abcd");
}

TEST(FindAndReplace, NeverSearchesWhatItPutIn) {
    std::string text = "a-a";
    // The replacement contains the text searched for, so a search that revisited its own
    // insertions would never end.
    Language::findAndReplace(text, "a", "aa");
    EXPECT_EQ(text, "aa-aa");
    // An empty search text changes nothing.
    Language::findAndReplace(text, "", "x");
    EXPECT_EQ(text, "aa-aa");
}

} // namespace
} // namespace kelvaro
