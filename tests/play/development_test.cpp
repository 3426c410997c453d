/*
 * Follows a development project from the menu to its result card, and the recipe book that lists
 * the outcomes. The fixture's helpers fill the dialog as a player would: staff go into numbered
 * slots, a source machine is picked, and the confirmation charges the cost and starts the
 * progress. finishWithRoll then brings the progress to its end and fixes the random draw that
 * decides between success and failure. Recipes are held as copies, since several tests load a game
 * or drop the record while still needing its values.
 */
#include "dialogs/construction/develop_dialog_layer.h"
#include "support/project_fixture.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DevelopmentTest : public ProjectFixture {
protected:
    /// A copy, which outlives a load.
    template <class Test>
    static DevelopData findRecipe(Test test) {
        // The first match in table order wins. Throwing when there is none stops the test at once
        // with a clear reason.
        for (const DevelopDBValue* recipe : DBHelper::getTable<DevelopDBValue>()) {
            if (test(*recipe)) {
                return *recipe;
            }
        }
        throw std::runtime_error("there is no such recipe");
    }

    // One person is enough and no fan is asked for, so a test that hires a single staff member can
    // develop it.
    static DevelopData findSimpleRecipe() {
        return findRecipe([](const DevelopData& r) { return r.minStaff == 1 && r.fanId == 0; });
    }

    static std::string getMachineName(int id) { return Progression::getGame(id)->getName(); }
    static bool isOpened(int id) { return progression().checkGameIsDeveloped(id); }

    /// Staff 1, 2 and so on.
    static void hire(int count) {
        // Each person is bought as an item as well as placed, and each gets a place of their own:
        // staff 1 at 2, 3 and staff 2 at 4, 5.
        for (int id = 1; id <= count; ++id) {
            progression().buyNewItem(ItemType::Staff, id, true);
            people().addPerson(ItemType::Staff, id, 2 * id, 2 * id + 1);
        }
    }

    // Accepts whoever is offered when the slot opens, which need not be the lowest id: in the test
    // with two people, the slot filled first receives staff 2.
    void pickStaff(int slot) {
        tapButton(DevelopDialogLayer::FIRST_STAFF_SLOT + slot);
        player().press(DialogLayer::CONFIRM);
    }

    // The machine is opened as an item before the slot is tapped, so that the list has it to
    // offer.
    void pickMachine(int id) {
        progression().openNewItem(ItemType::Game, id);
        tapButton(DevelopDialogLayer::GAME_SLOT);
        pickRow(getMachineName(id));
    }

    // Needs at least minStaff people hired who are not yet picked. It does not check that the
    // project starts; callers look for either a refusal card or a running project.
    void develop(const DevelopData& recipe) {
        player().chooseMenuItem(MenuLayer::Develop);
        for (int slot = 0; slot < recipe.minStaff; ++slot) {
            pickStaff(slot);
        }
        pickMachine(recipe.sourceId);
        player().press(DialogLayer::CONFIRM);
    }

    /// Plays to the result card. A roll of 0 wins whenever anything can, and 1 never does.
    void finishWithRoll(float roll) {
        // Tries seeds until the first number drawn equals the roll exactly, then sets that seed
        // again because the trial used the number up. This works only while the deciding draw is
        // the first one made in the last frame, so nothing random may run between the seeding and
        // that frame. The failed assertion at the end leaves this helper only, not the test that
        // called it.
        playUntilPercent(&MenuLayer::getDevelopingProcess, 100);
        long seed = 0;
        do {
            game().seedRandom(++seed);
        } while (Utils::getRandFloatNum(0, 1) != roll);
        game().seedRandom(seed);
        runLastFrame();
        ASSERT_TRUE(isTextShown(Msg::DevelopResult));
    }
};

TEST_F(DevelopmentTest, WithoutStaffLeadsToHiring) {
    startRichGame();
    player().chooseMenuItem(MenuLayer::Develop);
    ASSERT_TRUE(isTextShown(Msg::HireToDevelop));
    EXPECT_EQ(findTop<MessageDialogLayer>()->followUpAction, FollowUp::OfferHiring);
}

TEST_F(DevelopmentTest, NeedsStaffAndAMachineAndOffersNeitherTwice) {
    startRichGame();
    hire(2);
    const DevelopData recipe = findSimpleRecipe();
    player().chooseMenuItem(MenuLayer::Develop);
    // A machine alone shows the cost but cannot be confirmed; at least one person is needed too.
    pickMachine(recipe.sourceId);
    EXPECT_THAT(getTexts(), Contains(Utils::getFormatMoneyStr(recipe.cost)));
    EXPECT_FALSE(shows(DialogLayer::CONFIRM));

    // Backing out of the choice must leave the slot empty, so confirming stays impossible.
    tapButton(DevelopDialogLayer::FIRST_STAFF_SLOT);
    player().press(DialogLayer::BACK);
    EXPECT_FALSE(shows(DialogLayer::CONFIRM));
    EXPECT_FALSE(screen().getIsUpdate());

    // Slot 3 is filled while the slots before it are empty, which shows that any slot will do.
    pickStaff(3);
    EXPECT_TRUE(shows(DialogLayer::CONFIRM));
    pickStaff(1);
    const int rate =
        GameFormula::getDevelopSuccessRate({people().findStaff(1), people().findStaff(2)},
                                           Progression::getGame(recipe.sourceId), people());
    ASSERT_GE(rate, 50);
    EXPECT_THAT(getTexts(), Contains(fmt::format("{}%", rate)));
    // Both people are taken, so tapping an empty slot opens no choice and the develop dialog stays
    // on top.
    tapButton(DevelopDialogLayer::FIRST_STAFF_SLOT);
    ASSERT_TRUE(findTop<DevelopDialogLayer>()) << "nobody is left to offer";

    tapButton(DevelopDialogLayer::GAME_SLOT);
    // Turns every page of the machine list, the last one included, and leaves the loop where there
    // is no next arrow. The machine already chosen must be on none of them.
    for (;; player().press(DialogLayer::NEXT)) {
        EXPECT_FALSE(findLabel(getMachineName(recipe.sourceId)));
        if (!shows(DialogLayer::NEXT)) {
            break;
        }
    }
    player().press(DialogLayer::BACK);
    player().press(DialogLayer::CONFIRM);
    // The ids are kept by slot, with 0 for an empty one: staff 1 sits in slot 1 and staff 2 in
    // slot 3.
    EXPECT_THAT(progression().developStaffIds, ElementsAre(0, 1, 0, 2));
    EXPECT_TRUE(screen().getIsUpdate());
}

TEST_F(DevelopmentTest, IsPaidForAtOnceAndRunsAlone) {
    startRichGame();
    hire(1);
    const DevelopData recipe = findSimpleRecipe();
    // One unit short is refused with nothing taken; further down the exact cost is accepted and
    // leaves 0.
    center().setMoney(recipe.cost - 1);
    develop(recipe);
    EXPECT_TRUE(isTextShown(Msg::NotEnoughFunds));
    EXPECT_EQ(center().getMoney(), recipe.cost - 1);
    EXPECT_FALSE(screen().menuLayer->isDeveloping());

    player().confirmCards();
    center().setMoney(recipe.cost);
    develop(recipe);
    EXPECT_EQ(center().getMoney(), 0);
    EXPECT_EQ(center().getMonthlyExpenses(), recipe.cost);
    player().chooseMenuItem(MenuLayer::Develop);
    EXPECT_TRUE(isTextShown(Msg::AlreadyDeveloping));
}

TEST_F(DevelopmentTest, SavedHalfWayFinishesAfterALoadEvenWithItsTeamDismissed) {
    startRichGame();
    hire(1);
    const DevelopData recipe = findSimpleRecipe();
    develop(recipe);
    playUntilPercent(&MenuLayer::getDevelopingProcess, 50);
    // The team goes after the project has begun, so finishing must not depend on finding its
    // members.
    people().removePerson(ItemType::Staff, 1);
    // Cleared here so that finding it set after the success proves that the success set it.
    progression().hasNewBuild = false;
    saveAndLoad();
    EXPECT_NEAR(screen().menuLayer->getDevelopingProcess(), 50, 1);
    EXPECT_FALSE(isOpened(recipe.productId));

    finishWithRoll(0);
    EXPECT_TRUE(isTextShown(Msg::DevelopSucceeded));
    EXPECT_TRUE(findLabel(getMachineName(recipe.productId)));
    EXPECT_FALSE(screen().getIsUpdate());
    EXPECT_TRUE(isOpened(recipe.productId));
    EXPECT_TRUE(progression().getItem(ItemType::Game, recipe.sourceId)->developed);
    EXPECT_TRUE(progression().hasNewBuild);

    // A finished project must not come back to life with the next load.
    saveAndLoad();
    EXPECT_FALSE(screen().menuLayer->isDeveloping());
}

TEST_F(DevelopmentTest, AFailureOpensNothingAndCanBeTriedAgain) {
    startRichGame();
    hire(1);
    const DevelopData recipe = findSimpleRecipe();
    develop(recipe);
    finishWithRoll(1);
    EXPECT_TRUE(isTextShown(Msg::DevelopFailed));
    EXPECT_FALSE(isOpened(recipe.productId));
    // The source machine stays unmarked after a failure, which is what lets the same recipe be
    // started again below.
    EXPECT_FALSE(progression().getItem(ItemType::Game, recipe.sourceId)->developed);
    player().returnToPlay();
    develop(recipe);
    EXPECT_TRUE(screen().menuLayer->isDeveloping());
}

TEST_F(DevelopmentTest, ARecipeThatNeedsAFanSucceedsOnceThatVisitorIsOne) {
    startRichGame();
    const DevelopData recipe = findRecipe([](const DevelopData& r) { return r.fanId != 0; });
    hire(recipe.minStaff);
    people().activeClientWithId(recipe.fanId);
    // The failing case has to come first, because a success opens the product for good. Both
    // rounds use the winning roll, so the fan flag alone makes the difference.
    for (const bool isFan : {false, true}) {
        people().findClient(recipe.fanId)->setIsFans(isFan);
        player().returnToPlay();
        develop(recipe);
        finishWithRoll(0);
        EXPECT_EQ(isOpened(recipe.productId), isFan);
    }
    // Reads the stored items, not the running progression, and finds the recipe by its number, not
    // by its product's id.
    EXPECT_TRUE(Utils::checkOpenedItem(Utils::loadOpenedItem(), ItemType::Recipe, recipe.number));
}

TEST_F(DevelopmentTest, WithoutARecipeIsRefusedUncharged) {
    startRichGame();
    const DevelopData recipe = findSimpleRecipe();
    // The recipe was copied beforehand, so its ids and staff count can still drive the dialog. The
    // game is started anew after the record is gone.
    dropRecord<DevelopDBValue>(recipe.productId);
    startRichGame();
    hire(1);
    develop(recipe);
    EXPECT_TRUE(isTextShown(Msg::NothingToDevelop));
    EXPECT_EQ(center().getMonthlyExpenses(), 0);
    EXPECT_FALSE(screen().menuLayer->isDeveloping());
}

TEST_F(DevelopmentTest, WithoutAProductEndsAsAFailureAndLeavesABlankInTheBook) {
    startRichGame();
    const DevelopData recipe = findSimpleRecipe();
    // Only the product's record goes; the recipe itself stays, so the project can start and fails
    // at its end even with the winning roll.
    dropRecord<ArcadeGameDBValue>(recipe.productId);
    startRichGame();
    hire(1);
    develop(recipe);
    finishWithRoll(0);
    EXPECT_TRUE(isTextShown(Msg::DevelopFailed));
    EXPECT_EQ(progression().developGameId, 0);

    player().returnToPlay();
    // The book must still open and close on a recipe whose product cannot be found.
    player().chooseMenuItem(MenuLayer::RecipeBook);
    EXPECT_TRUE(isTextShown(Msg::RecipeNotDeveloped));
    player().press(DialogLayer::BACK);
    EXPECT_FALSE(screen().hasOpenDialog());
}

TEST_F(DevelopmentTest, TheBookWrapsAndReopensWhereItWasLeft) {
    startRichGame();
    const Table<DevelopDBValue>& recipes = DBHelper::getTable<DevelopDBValue>();
    // Opens the first recipe's product, so that the first page reads as developed and differs from
    // the last one.
    progression().openNewItem(ItemType::Game, recipes.front()->productId);
    player().chooseMenuItem(MenuLayer::RecipeBook);
    EXPECT_TRUE(isTextShown(Msg::RecipeDeveloped));
    EXPECT_FALSE(isTextShown(Msg::RecipeFan));

    player().press(DialogLayer::PREVIOUS);
    player().press(DialogLayer::BACK);
    player().chooseMenuItem(MenuLayer::RecipeBook);
    // Going back from the first page leads to the last, where page and total are equal: "12/12"
    // with twelve recipes.
    EXPECT_TRUE(isTextShown(fmt::format("{0}/{0}", recipes.size())));
    EXPECT_TRUE(isTextShown(Msg::RecipeNotDeveloped));
    EXPECT_EQ(isTextShown(Msg::RecipeFan), recipes.back()->fanId != 0);
}

} // namespace
} // namespace kelvaro
