/*
 * Wishes for the projects that are not built on a cell: new recipes, investments and the next
 * star. Each function first checks in the progression whether such a project can start now, and
 * then adds wishes whose functions start it through `Controls`. Time and money needed after the
 * purchase are passed along in the further fields, which `isMorePressingThan` does not weigh.
 */
#include "autoplay/wishes.h"

namespace kelvaro {
namespace {

/// In percent. Below this it is better to wait for the staff to learn more.
constexpr int kWorstOdds = 40;
/// New visitors and new room pay back sooner than a new machine does.
constexpr double kInvestmentAppeal = 1.5;

/// Whether the recipes that start from this machine lead to the type that the next star needs.
bool leadsToGoal(const Game& source, const UpgradeDBValue* goals) {
    const auto* product = DBHelper::findDBData<ArcadeGameDBValue>(source.nextDevelopId);
    // Follows the recipes from product to product until the required one turns up or a lookup
    // finds nothing. If A leads to B and B to the required C, both A and B pass, but C does not,
    // as the source itself is not compared. Without goals the answer is false.
    while (goals && product && product->id != goals->requiredGameId) {
        product = DBHelper::findDBData<ArcadeGameDBValue>(product->nextDevelopId);
    }
    return goals && product;
}

} // namespace

void wishForDevelopments(const GameWorld& world, Wishes& wishes) {
    // An id other than 0 means that a development is under way, and no second one is wished for.
    if (world.progression->developGameId != 0) {
        return;
    }
    // Chosen once, so that the team that is sent is the one that the odds were worked out for.
    const GameFormula::Team team = chooseTeam(world);
    for (const Ref<Game>& source : world.progression->getOpenedGames(false, true, false)) {
        const int odds = GameFormula::getDevelopSuccessRate(team, source, *world.aiManager);
        if (odds < kWorstOdds) {
            continue;
        }
        const double appeal = leadsToGoal(*source, findNextGoals(world)) ? kGoalAppeal : 1;
        // The same id is looked up in two tables, here for the recipe and below for the product's
        // price. Both results are dereferenced, so both entries must exist.
        const auto* recipe = DBHelper::findDBData<DevelopDBValue>(source->nextDevelopId);
        // The odds scale the appeal: a goal recipe at 60 percent has 3 * 60 / 100 = 1.8.
        wishes.push_back(
            {.name = "the recipe from " + source->englishName,
             .cost = recipe->cost,
             .appeal = appeal * odds / 100,
             .furtherDays = recipe->duration,
             .furtherCost = DBHelper::findDBData<ArcadeGameDBValue>(source->nextDevelopId)->price,
             .fulfil = [team, source](Controls& controls) { controls.develop(team, *source); }});
    }
}

void wishForInvestments(const GameWorld& world, Wishes& wishes) {
    const Progression& registry = *world.progression;
    if (!registry.isInvestMenuOpened || registry.investmentId != 0) {
        return;
    }
    for (const Ref<Investment>& offer : registry.getOpenedInvestment(false)) {
        wishes.push_back({.name = offer->englishName.str(),
                          .cost = offer->cost,
                          .appeal = kInvestmentAppeal,
                          .furtherDays = offer->duration,
                          .fulfil = [offer](Controls& controls) { controls.invest(*offer); }});
    }
}

void wishForStar(const GameWorld& world, Wishes& wishes) {
    const Progression& registry = *world.progression;
    // The wish keeps the default cost of 0, so no wish that costs money is more pressing.
    if (findNextGoals(world) && registry.isUpgradeMenuOpened && registry.isSalesGoalMet &&
        registry.isGameCountGoalMet && registry.isFansGoalMet && registry.isRequiredGameGoalMet) {
        wishes.push_back({.name = "a star", .fulfil = &Controls::upgrade});
    }
}

} // namespace kelvaro
