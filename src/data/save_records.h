#pragma once

// The records of a save file, as they lie in it. Gaps are spelt out, so that they are written as
// zeros.

#include "data/fixed_text.h"
#include "data/staff_records.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvaro {

template <std::size_t Bytes>
using Gap = std::array<std::uint8_t, Bytes>;

/// What a progress item, an unlocked entry or a saved person is.
enum class ItemType : std::int32_t {
    None = 0,
    Game = 3,
    Client = 6,
    Staff = 7,
    Investment = 8,
    Event = 9,
    Combo = 10,
    Recipe = 13,
};

/// What a placed object, or a person's target, is.
enum class ObjectKind : std::int32_t {
    Unknown = -1,
    None = 0,
    Hallway = 2,
    Game = 3,
    Stair = 4,
    Entry = 5,
    Bridge = 11,
    Tool = 12,
};

/// How far one game has come with one table record.
struct DBValueSaveData {
    ItemType type = ItemType::None;
    std::int32_t id = 0;
    /// Not bought yet: drives the "new" badges.
    std::uint8_t isNew = 0;
    std::uint8_t opened = 0;
    /// A machine type whose development has succeeded.
    std::uint8_t developed = 0;
    /// A machine type placed at least once, a staff member hired, an investment made.
    std::uint8_t bought = 0;
};
static_assert(sizeof(DBValueSaveData) == 12);

/// A game's milestones, hints, badges and running projects. Flags are 0 or 1.
struct ProgressionState {
    static constexpr int kNotRunning = -1;

    std::uint8_t isEscalatorOpened = 0;
    std::uint8_t isBridgeOpened = 0;
    std::uint8_t isBasementOpened = 0;
    std::uint8_t isUpperFloorsOpened = 0;
    std::uint8_t isTopFloorsOpened = 0;
    std::uint8_t isWiderCenterOpened = 0;
    std::uint8_t isWidestCenterOpened = 0;

    // The goals of the next star level.
    std::uint8_t isSalesGoalMet = 0;
    std::uint8_t isGameCountGoalMet = 0;
    std::uint8_t isFansGoalMet = 0;
    std::uint8_t isRequiredGameGoalMet = 0;

    std::uint8_t isDevelopMenuOpened = 0;
    std::uint8_t isInvestMenuOpened = 0;
    std::uint8_t isIntroShown = 0;
    std::uint8_t isUnreachableMsgShown = 0;
    std::uint8_t isFirstClientArrived = 0;
    std::uint8_t isOtherClientsArrived = 0;
    std::uint8_t isRescueMoneyGiven = 0;
    std::uint8_t isRepairMsgShown = 0;
    std::uint8_t isFeverMsgShown = 0;
    std::uint8_t isBuildMsgShown = 0;
    std::uint8_t isDevelopMsgShown = 0;
    std::uint8_t isInvestMsgShown = 0;
    std::uint8_t isLevelUpMsgShown = 0;
    std::uint8_t isHireStaffMsgShown = 0;
    std::uint8_t isChangeJobMsgShown = 0;
    std::uint8_t isBridgeMsgShown = 0;
    Gap<1> gap{};

    // Seconds waited for the opening arrivals.
    float firstClientTimer = 0;
    float otherClientsTimer = 0;

    std::uint8_t hasNewBuild = 0;
    std::uint8_t hasNewDevelop = 0;
    std::uint8_t hasNewManage = 0;
    std::uint8_t hasNewInvest = 0;
    std::uint8_t hasNewInfo = 0;
    std::uint8_t hasNewSystem = 0;
    std::uint8_t hasNewHireStaff = 0;
    std::uint8_t hasNewChangeJob = 0;
    std::uint8_t hasNewUpgrade = 0;
    std::uint8_t isUpgradeMenuOpened = 0;
    std::uint8_t isEscalatorSeen = 0;
    std::uint8_t isBridgeBuilt = 0;

    // An id of 0 means none; progress is in percent.
    std::array<std::int32_t, 4> developStaffIds{};
    std::int32_t developGameId = 0;
    std::int32_t investmentId = 0;
    std::int32_t developProgress = kNotRunning;
    std::int32_t investProgress = kNotRunning;
};
static_assert(sizeof(ProgressionState) == 80 && offsetof(ProgressionState, hasNewBuild) == 36);

struct ProgressionSaveData {
    /// An entry whose id is 0 is empty.
    std::array<DBValueSaveData, 300> items{};
    ProgressionState state;
};
static_assert(sizeof(ProgressionSaveData) == 3680);

struct CenterObjectSaveData {
    /// A machine's type; 0 for every other kind.
    std::int32_t id = 0;
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::uint8_t newBadge = 0;
    Gap<3> gap1{};
    ObjectKind kind = ObjectKind::None;
    Gap<4> gap2{};

    // A machine.
    std::int32_t playsLeft = 0;
    std::int32_t maxPlays = 0;
    std::int32_t playPrice = 0;
    std::int32_t popular = 0;
    std::int32_t feverThreshold = 0;
    std::int32_t currentMaintain = 0;
    std::int32_t level = 0;
    std::int32_t levelUpPlays = 0;
    std::int32_t levelUpPlayCnt = 0;
    std::int32_t levelUpPoints = 0;
    std::int32_t state = 0;
    float buildTimer = 0;
    std::uint8_t canLevelUp = 0;
    Gap<3> gap3{};

    // A stair or an escalator.
    std::int32_t direction = 0;
    std::int32_t stairType = 0;

    // A door or the bridge.
    std::uint8_t isUsing = 0;
    std::uint8_t isOpen = 0;
    Gap<2> gap4{};
    float useTimer = 0;
};
static_assert(sizeof(CenterObjectSaveData) == 92 && offsetof(CenterObjectSaveData, state) == 64);

struct AnnualReportSaveData {
    std::int32_t year = 0;
    std::array<std::int32_t, 12> profits{};
};
static_assert(sizeof(AnnualReportSaveData) == 52);

struct GameCenterSaveData {
    CenterName name;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::int32_t topRow = 0;
    std::int32_t bottomRow = 0;
    std::int32_t centerWidth = 0;
    std::int32_t starLevel = 0;
    std::int32_t money = 0;
    std::int32_t fever = 0;
    std::int32_t monthlySales = 0;
    std::int32_t monthlyExpenses = 0;
    std::uint8_t isOpen = 0;
    Gap<3> gap{};
    std::array<CenterObjectSaveData, 648> objects{};
    /// Last year's, then this year's.
    std::array<AnnualReportSaveData, 2> reports{};
    std::int32_t highIncome = 0;
    std::int32_t highExpense = 0;
    std::int32_t highProfit = 0;
};
static_assert(sizeof(GameCenterSaveData) == 59828 && offsetof(GameCenterSaveData, objects) == 96);

/// One of a person's targets. An empty slot holds -1 throughout.
struct RowCol {
    std::int32_t row = 0;
    std::int32_t col = 0;
    ObjectKind kind = ObjectKind::None;

    friend bool operator==(const RowCol&, const RowCol&) = default;
};
inline constexpr RowCol kNoTarget{-1, -1, ObjectKind::Unknown};

struct PersonSaveData {
    std::int32_t id = 0;
    std::int32_t facing = 0;
    std::int32_t state = 0;
    float x = 0;
    float y = 0;
    float awayElapsed = 0;
    float awayTime = 0;
    float stairExitX = 0;
    float stairExitY = 0;
    std::uint8_t isNoPlay = 0;
    std::uint8_t isVisible = 0;
    std::uint8_t isBlocked = 0;
    Gap<1> gap1{};
    std::int32_t visits = 0;
    std::array<RowCol, 30> targets{};
    ItemType kind = ItemType::None;

    // A staff member.
    Abilities abilities;
    std::int32_t salary = 0;
    std::int32_t repairExperience = 0;
    std::int32_t lowerLevel = 0;
    std::int32_t upperLevel = 0;
    std::int32_t postId = 0;
    CareerLevels career;

    // A visitor.
    std::uint8_t isFan = 0;
    std::uint8_t isLongVisit = 0;
    std::uint8_t isLeaving = 0;
    Gap<1> gap2{};
    std::int32_t likedPlays = 0;
};
static_assert(sizeof(PersonSaveData) == 500 && offsetof(PersonSaveData, kind) == 404 &&
              offsetof(PersonSaveData, isFan) == 492);

struct CloudSaveData {
    Gap<4> gap{};
    float x = 0;
    float y = 0;
};

struct GameWorldData {
    std::int32_t dayCount = 0;
    std::int32_t lastDay = 0;
    std::int32_t lastWeek = 0;
    std::int32_t lastMonth = 0;
    std::int32_t lastYear = 0;
    std::int32_t gameSpeed = 0;
    std::int32_t saveSlot = 0;
    std::int32_t saveType = 0;
    std::int32_t nightOverlayDirection = 0;
    float nightOverlayOpacity = 0;
    float carX = 0;
    float carY = 0;
    std::array<CloudSaveData, 30> clouds{};
    std::uint8_t feverMode = 0;
    Gap<3> gap{};
    GameCenterSaveData center;
    std::array<PersonSaveData, 128> persons{};
    ProgressionSaveData progression;
};
static_assert(sizeof(GameWorldData) == 127920 && offsetof(GameWorldData, center) == 412 &&
              offsetof(GameWorldData, progression) == 124240);

/// Stands before the `GameWorldData`, so that the slots can be listed without reading them whole.
struct SaveHeader {
    CenterName name;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t week = 0;
    std::int32_t money = 0;
};
static_assert(sizeof(SaveHeader) == 68);

} // namespace kelvaro
