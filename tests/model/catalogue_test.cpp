/*
 * Tests which items a game's progress lists as open, and how likely a development is to succeed.
 * The first two tests read the lists from the fixture's world. The others set a table of one
 * recipe, then compare the stated rate and the outcome of many random rolls with what a fixed team
 * of two should reach.
 */
#include "data/game_formula.h"
#include "world_fixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order, so `ElementsAre` on the result tests that as well.
template <class T>
std::vector<int> idsOf(const std::vector<Ref<T>>& objects) {
    std::vector<int> ids;
    for (const T* object : objects) {
        ids.push_back(object->id);
    }
    return ids;
}

using Catalogue = WorldFixture;

TEST_F(Catalogue, ListsMachinesAndVisitorsByTheirFlags) {
    Progression& registry = *world->progression;
    registry.buyNewItem(ItemType::Game, Blocks, true);
    const auto games = registry.getOpenedGames(false, false, true);
    ASSERT_THAT(idsOf(games), ElementsAre(Blaster, Blocks));
    EXPECT_TRUE(games[0]->newBadge);
    EXPECT_FALSE(games[1]->newBadge);
    EXPECT_THAT(idsOf(registry.getOpenedGames(true, false, true)), ElementsAre(Blocks));
    EXPECT_THAT(idsOf(registry.getOpenedGames(false, true, false)), ElementsAre(Blaster));
    registry.openNewItem(ItemType::Game, Blaster, true);
    EXPECT_THAT(registry.getOpenedGames(false, true, false), IsEmpty());

    // Although it is marked as opened, id 77 must not show up among the opened clients.
    registry.items.push_back({.type = ItemType::Client, .id = 77, .opened = true});
    EXPECT_THAT(idsOf(registry.getOpenedClients(false)), ElementsAre(Student, Nurse));
    EXPECT_EQ(registry.getClients().size(), 6U);
}

TEST_F(Catalogue, OffersTheGamesOwnStaffBeforeNewOnes) {
    const Staff* sam = hire(Sam);
    world->progression->buyNewItem(ItemType::Staff, Sam, true);
    // Compares pointers: the very person that was hired has to come back, not another object with
    // the same id.
    EXPECT_THAT(world->progression->getOpenedStaffs(true, *world), ElementsAre(sam));
    EXPECT_THAT(idsOf(world->progression->getOpenedStaffs(false, *world)), ElementsAre(Poppy));
}

class Development : public WorldFixture {
protected:
    /// The team of two has twice `kAbilities`: 20, 40, 60 and 80.
    Development() : team{hire(Sam), nullptr, hire(Poppy, 4), nullptr} {}

    // Leaves the table with a single recipe. The defaults ask for no more staff than the team has,
    // and for no fan.
    void setRecipe(const Abilities& required, int minStaff = 2, int fanId = 0) {
        setTable<DevelopData>(
            {{.productId = Blocks, .minStaff = minStaff, .required = required, .fanId = fanId}});
    }

    int getRate() const { return GameFormula::getDevelopSuccessRate(team, source, *people); }

    int countSuccesses(int rolls) const {
        int successes = 0;
        for (int i = 0; i < rolls; ++i) {
            successes += GameFormula::isDevelopSuccess(team, *source, *people) ==
                         GameFormula::DevelopOutcome::Success;
        }
        return successes;
    }

    GameFormula::Team team;
    Ref<Game> source = Progression::getGame(Blaster);
};

TEST_F(Development, RateFollowsTheDemandsThatAreMetOrNearlyMet) {
    // The team has 20, 40, 60 and 80. In the first row it is 50 above each demand, and one point
    // less in the second costs 10. The third meets two demands and misses two by one point. In the
    // fifth the team has just over 70% of each demand; in the sixth 20 of 29 falls just under
    // that, and 80 of 161 just under half. The last row is under half throughout.
    const struct {
        Abilities required;
        int rate;
    } cases[] = {{{-30, -10, 10, 30}, 90},  {{-30, -10, 10, 31}, 80}, {{20, 40, 61, 81}, 40},
                 {{20, 999, 999, 999}, 20}, {{28, 57, 85, 114}, 40},  {{29, 80, 120, 161}, 15},
                 {{41, 81, 121, 161}, 0}};
    for (const auto& [required, rate] : cases) {
        setRecipe(required);
        EXPECT_EQ(getRate(), rate);
        // A roll succeeds with a chance of (rate / 10 + 1) in 11, in whole numbers: 15 gives 2 in
        // 11, or 400 of 2200, and even 0 gives 200. The margin of 70 is about three standard
        // deviations at a rate of 40, where the spread is widest.
        EXPECT_NEAR(countSuccesses(2200), 200 * (rate / 10 + 1), 70) << rate;
    }
}

TEST_F(Development, CannotSucceedWithoutItsStaffOrItsFan) {
    setRecipe({}, 3);
    // Neither part can be negative, so the sum is zero just when both are. With the 1 in 11 that a
    // rate of 0 still allows, a hundred rolls would almost surely bring a success, so this shows a
    // flat refusal.
    EXPECT_EQ(getRate() + countSuccesses(100), 0);
    setRecipe({}, 2, Nurse);
    EXPECT_EQ(getRate() + countSuccesses(100), 0);
    Client* nurse = invite(Nurse);
    EXPECT_EQ(getRate(), 0);
    nurse->setIsFans(true);
    // Four demands of zero, all met, at 20 apiece.
    EXPECT_EQ(getRate(), 80);
    EXPECT_EQ(GameFormula::isDevelopSuccess(team, *Progression::getGame(Blocks), *people),
              GameFormula::DevelopOutcome::NothingToDevelop);
}

} // namespace
} // namespace kelvaro
