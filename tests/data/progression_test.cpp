/*
 * Checks how stars and purchases open investments and staff, what a save brings back, and which
 * registry counts as the current one. Tests that need rows set their table before they create the
 * registry. The investment and staff tests then raise the stars step by step on one registry, so
 * each expectation builds on the calls above it.
 */
#include "data/progression.h"
#include "support/table_fixture.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using testing::ElementsAre;

using Registry = TableFixture;

// Keeps the registry's order, so the expectations check the order of the offers as well.
std::vector<int> getOffers(const Progression& registry) {
    std::vector<int> ids;
    for (const Investment* investment : registry.getOpenedInvestment(false)) {
        ids.push_back(investment->id);
    }
    return ids;
}

TEST_F(Registry, InvestmentsOpenByStarsAndByTheirPrerequisite) {
    setTable<InvestmentData>({{.id = 1, .starLevel = 0, .prerequisiteId = 2},
                              {.id = 2, .starLevel = 1},
                              {.id = 3, .starLevel = 1, .prerequisiteId = 2},
                              {.id = 4, .starLevel = 1, .prerequisiteId = 99},
                              {.id = 5, .starLevel = 2}});
    const auto registry = Progression::create();
    // Investment 1 needs no stars and is offered although its prerequisite, 2, has not been
    // bought.
    EXPECT_THAT(getOffers(*registry), ElementsAre(1));

    registry->openInvestment(1);
    // At one star, 2 has no prerequisite and 4 names one that is not in the table, so both appear.
    // 3 still waits for 2, and 5 needs two stars.
    EXPECT_THAT(getOffers(*registry), ElementsAre(1, 2, 4));

    registry->buyNewItem(ItemType::Investment, 2, true);
    registry->openInvestment(1);
    // The purchase takes 2 off the offers and releases 3.
    EXPECT_THAT(getOffers(*registry), ElementsAre(1, 3, 4));
}

TEST_F(Registry, StaffOpenByStarsAndADismissedOneIsNoLongerNew) {
    setTable<StaffData>({{.id = 1, .starLevel = 2}, {.id = 2, .starLevel = -1}});
    const auto registry = Progression::create();
    // One star is too few for staff 1, who needs two.
    registry->openStaff(1);
    EXPECT_FALSE(registry->checkHasNewStaff());

    registry->openStaff(5);
    EXPECT_TRUE(registry->checkHasNewStaff());
    // A level of -1 keeps staff 2 closed even at five stars.
    EXPECT_FALSE(registry->getItem(ItemType::Staff, 2)->opened);

    registry->buyNewItem(ItemType::Staff, 1, true);
    // The false takes the purchase back, and staff 1 must not count as new again.
    registry->buyNewItem(ItemType::Staff, 1, false);
    EXPECT_FALSE(registry->checkHasNewStaff());
}

TEST_F(Registry, ASaveKeepsTheFlagsAndTheFirstThreeHundredItems) {
    std::vector<ArcadeGameData> machines;
    // Ids 0 to 300 make 301 machines, one more than a save keeps. The first 300 end at id 299, and
    // id 0 does not come back, so the restored items run from 1 to 299.
    for (int id = 0; id <= 300; ++id) {
        machines.push_back({.id = id});
    }
    setTable(machines);
    const auto registry = Progression::create();
    registry->openNewItem(ItemType::Game, 7, true);
    registry->isBridgeBuilt = true;
    registry->investProgress = 40;

    const auto restored = Progression::create(registry->getDataStruct());

    EXPECT_EQ(restored->items.front().id, 1);
    EXPECT_EQ(restored->items.back().id, 299);
    EXPECT_TRUE(restored->getItem(ItemType::Game, 7)->developed);
    EXPECT_TRUE(restored->isBridgeBuilt);
    EXPECT_EQ(restored->investProgress, 40);
}

TEST_F(Registry, TheCurrentOneIsTheLatestAndGoesWithItsGame) {
    Ref<Progression> left = Progression::create();
    Ref<Progression> playing = Progression::create();
    // Marks this registry, so that a fresh one can be told from it below.
    playing->isIntroShown = true;

    // The end of an older registry must leave the current one in place.
    left = nullptr;
    EXPECT_EQ(Progression::getInstance().get(), playing.get());
    playing = nullptr;
    EXPECT_FALSE(Progression::getInstance()->isIntroShown);
}

} // namespace
} // namespace kelvaro
