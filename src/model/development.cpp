// The odds of a development, which the data layer's formulas declare.

#include "data/game_formula.h"
#include "data/utils.h"
#include "model/objects/game.h"
#include "model/people/ai_manager.h"

#include <algorithm>
#include <optional>

namespace kelvaro {
namespace {

constexpr int kWideMargin = 50;
constexpr int kBestRate = 90;
constexpr int kRatePerDemandMet = 20;

// For a demand of 100, a sum of 75 earns 10, 55 earns 5 and 40 earns nothing.
int getPartialCredit(int sum, int demand) {
    if (sum >= 0.7 * demand) {
        return 10;
    }
    return sum >= 0.5 * demand ? 5 : 0;
}

int rateTeam(const GameFormula::Team& team, const Abilities& required) {
    Abilities total;
    for (const Staff* staff : team) {
        // Seats may be empty.
        if (staff) {
            total = addAbilities(total, staff->getAbilities());
        }
    }
    const auto sums = total.toArray();
    const auto demands = required.toArray();
    bool isFarAhead = true;
    int demandsMet = 0;
    int partialCredit = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // One ability less than 50 ahead is enough to lose the best rate. The subtraction
        // saturates, so extreme values cannot wrap round.
        isFarAhead = isFarAhead && saturatingSubtract(sums[i], demands[i]) >= kWideMargin;
        demandsMet += sums[i] >= demands[i] ? 1 : 0;
        partialCredit += getPartialCredit(sums[i], demands[i]);
    }
    if (isFarAhead) {
        return kBestRate;
    }
    // Near misses count only if no demand is met in full. Two demands met give 40 whatever the
    // others reach; none met, with one credit of 10 and one of 5, gives 15.
    return demandsMet > 0 ? demandsMet * kRatePerDemandMet : partialCredit;
}

/// In percent; nothing when the development cannot even be tried.
std::optional<int> findRate(const GameFormula::Team& team, const Game& source,
                            const AIManager& people) {
    if (source.nextDevelopId == ArcadeGameData::kNoDevelopment) {
        return std::nullopt;
    }
    const auto* recipe = source.findRecipe();
    // Empty seats do not count towards the recipe's minimum.
    const auto members = std::ssize(team) - std::count(team.begin(), team.end(), nullptr);
    if (!recipe || members < recipe->minStaff) {
        return std::nullopt;
    }
    const Client* fan = people.findClient(recipe->fanId);
    // A fanId of 0 asks for no fan; otherwise the client must be found and already be a fan.
    if (recipe->fanId != 0 && !(fan && fan->getIsFans())) {
        return std::nullopt;
    }
    return rateTeam(team, recipe->required);
}

} // namespace

int GameFormula::getDevelopSuccessRate(const Team& team, const Game* source,
                                       const AIManager& people) {
    // Shows 0 both for a development that cannot be tried and for a team that earns nothing.
    return source ? findRate(team, *source, people).value_or(0) : 0;
}

GameFormula::DevelopOutcome GameFormula::isDevelopSuccess(const Team& team, const Game& source,
                                                          const AIManager& people) {
    // Tested here as well, because findRate returns nothing for several reasons and only this one
    // is not a failure.
    if (source.nextDevelopId == ArcadeGameData::kNoDevelopment) {
        return DevelopOutcome::NothingToDevelop;
    }
    const std::optional<int> rate = findRate(team, source, people);
    // A rate of 40 succeeds on a draw of up to 0.4. Without a rate no number is drawn.
    const bool succeeds = rate && Utils::getRandFloatNum(0, 1) <= static_cast<float>(*rate) / 100;
    return succeeds ? DevelopOutcome::Success : DevelopOutcome::Failure;
}

} // namespace kelvaro
