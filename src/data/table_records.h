#pragma once

// The records of the twelve packaged tables, as they lie in their files. Each names its file, tells
// whether that file's header announces one record more than is read, and gives its lookup key.

#include "data/fixed_text.h"
#include "data/staff_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvaro {

struct StaffData {
    static constexpr std::string_view kFile = "staff.db";
    static constexpr bool kSkipsLast = false;
    static constexpr int kNeverByStarLevel = -1;

    FixedText<20> englishName;
    FixedText<50> chineseName;
    FixedText<30> sheet;
    FixedText<200> englishDescription;
    FixedText<200> chineseDescription;
    std::int32_t id = 0;
    Abilities abilities;
    std::int32_t salary = 0;
    std::int32_t postId = 0;
    /// Offered for hire from this star level on.
    std::int32_t starLevel = 0;
    std::int32_t hireCost = 0;
    std::uint8_t gender = 0;
    CareerLevels career;

    int getKey() const { return id; }
};
static_assert(sizeof(StaffData) == 588 && offsetof(StaffData, id) == 500 &&
              offsetof(StaffData, career) == 540);

struct EventData {
    static constexpr std::string_view kFile = "event.db";
    static constexpr bool kSkipsLast = true;

    FixedText<20> englishName;
    FixedText<20> chineseName;
    std::int32_t id = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t week = 0;
    std::int32_t action = 0;
    std::int32_t fever = 0;
    std::int32_t unused = 0;
    std::uint8_t everyYear = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(EventData) == 72 && offsetof(EventData, everyYear) == 68);

struct ActionData {
    static constexpr std::string_view kFile = "action.db";
    static constexpr bool kSkipsLast = true;

    std::int32_t id = 0;
    std::int32_t unused = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(ActionData) == 8);

struct PostData {
    static constexpr std::string_view kFile = "post.db";
    static constexpr bool kSkipsLast = true;

    FixedText<20> englishName;
    FixedText<100> chineseName;
    std::int32_t id = 0;
    /// The repairs that take levels 1 to 4 to the next.
    std::array<std::int32_t, 4> experienceNeeded{};
    Abilities bonus;

    int getKey() const { return id; }
};
static_assert(sizeof(PostData) == 156 && offsetof(PostData, bonus) == 140);

struct InvestmentData {
    static constexpr std::string_view kFile = "invest.db";
    static constexpr bool kSkipsLast = true;

    FixedText<50> englishName;
    FixedText<50> chineseName;
    FixedText<50> icon;
    FixedText<200> englishDescription;
    FixedText<200> chineseDescription;
    std::array<char, 400> unused{};
    std::int32_t id = 0;
    /// In game days.
    std::int32_t duration = 0;
    std::int32_t cost = 0;
    std::int32_t action = 0;
    std::int32_t starLevel = 0;
    /// 0 for none.
    std::int32_t prerequisiteId = 0;
    /// The visitors that it opens; below 1 for none.
    std::array<std::int32_t, 2> clientIds{};

    int getKey() const { return id; }
};
static_assert(sizeof(InvestmentData) == 984 && offsetof(InvestmentData, id) == 952);

struct GameTypeData {
    static constexpr std::string_view kFile = "gameType.db";
    static constexpr bool kSkipsLast = true;

    FixedText<20> englishName;
    FixedText<20> chineseName;
    std::int32_t id = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(GameTypeData) == 44);

struct GameComboData {
    static constexpr std::string_view kFile = "gameCombo.db";
    static constexpr bool kSkipsLast = true;

    FixedText<50> englishName;
    FixedText<50> chineseName;
    std::int32_t id = 0;
    /// Machine types; 0 or less is an empty slot.
    std::array<std::int32_t, 4> memberIds{};
    std::int32_t priceBonus = 0;
    std::int32_t popularBonus = 0;
    /// In the combo book from the start.
    std::uint8_t listed = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(GameComboData) == 132 && offsetof(GameComboData, listed) == 128);

struct ClientData {
    static constexpr std::string_view kFile = "client.db";
    static constexpr bool kSkipsLast = true;

    /// One way to win this visitor as a fan.
    struct Like {
        /// A genre; for a special visitor's first like, a machine type.
        std::int32_t target = 0;
        /// The fever threshold that such a machine must reach.
        std::int32_t need = 0;
    };

    FixedText<20> englishName;
    FixedText<100> chineseName;
    FixedText<30> englishJob;
    FixedText<100> chineseJob;
    FixedText<128> englishDescription;
    FixedText<128> chineseDescription;
    FixedText<22> sheet;
    std::int32_t id = 0;
    std::array<Like, 3> likes{};
    std::array<std::int32_t, 2> unused{};
    /// What a new fan brings; 0 for nothing.
    std::int32_t rewardClientId = 0;
    std::int32_t rewardGameId = 0;
    std::int32_t rewardMoney = 0;
    std::array<std::int32_t, 3> likedGenres{};
    std::uint8_t opened = 0;
    std::uint8_t gender = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(ClientData) == 592 && offsetof(ClientData, id) == 528 &&
              offsetof(ClientData, opened) == 588);

struct ArcadeGameData {
    static constexpr std::string_view kFile = "arcadeGame.db";
    static constexpr bool kSkipsLast = false;
    static constexpr int kNoDevelopment = -1;

    FixedText<30> englishName;
    FixedText<30> chineseName;
    FixedText<16> image;
    FixedText<16> unusedImage;
    std::int32_t id = 0;
    std::int32_t genre = 0;
    /// In cells.
    std::int32_t width = 0;
    std::int32_t playPrice = 0;
    std::int32_t maxPlays = 0;
    std::int32_t popular = 0;
    std::int32_t feverThreshold = 0;
    std::int32_t maintainFee = 0;
    /// What it costs to build.
    std::int32_t price = 0;
    std::int32_t unused = 0;
    /// The machine type that can be developed from this one, and so the key of that recipe.
    std::int32_t nextDevelopId = 0;
    std::uint8_t unusedFlag = 0;
    std::uint8_t opened = 0;

    int getKey() const { return id; }
};
static_assert(sizeof(ArcadeGameData) == 140 && offsetof(ArcadeGameData, opened) == 137);

struct DevelopData {
    static constexpr std::string_view kFile = "develop.db";
    static constexpr bool kSkipsLast = false;

    std::int32_t number = 0;
    std::int32_t productId = 0;
    std::int32_t sourceId = 0;
    std::int32_t minStaff = 0;
    /// Summed over the team.
    Abilities required;
    /// In game days.
    std::int32_t duration = 0;
    std::int32_t cost = 0;
    /// A visitor who must be a fan; 0 for none.
    std::int32_t fanId = 0;
    /// In the recipe book from the start.
    std::uint8_t listed = 0;

    int getKey() const { return productId; }
};
static_assert(sizeof(DevelopData) == 48 && offsetof(DevelopData, listed) == 44);

/// The goals for reaching one star level.
struct UpgradeData {
    static constexpr std::string_view kFile = "upgrade.db";
    static constexpr bool kSkipsLast = false;

    std::int32_t unused = 0;
    std::int32_t starLevel = 0;
    std::int32_t monthlySales = 0;
    std::int32_t gameCount = 0;
    std::int32_t fans = 0;
    std::int32_t requiredGameId = 0;

    int getKey() const { return starLevel; }
};
static_assert(sizeof(UpgradeData) == 24);

struct MessageData {
    static constexpr std::string_view kFile = "message.db";
    static constexpr bool kSkipsLast = false;

    std::int32_t id = 0;
    FixedText<1024> english;
    FixedText<1024> chinese;

    int getKey() const { return id; }
};
static_assert(sizeof(MessageData) == 2052);

} // namespace kelvaro
