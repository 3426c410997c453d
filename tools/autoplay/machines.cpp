/*
 * Turns the machines on offer into wishes and decides how a level-up is split. Each offer that is
 * a goal or has a badge is given a site by `findSite`, then a wish whose function carries out the
 * removal and the building later through `Controls`. A further copy is wished for only while the
 * next star asks for more machines than stand. The split of points depends on the visitors present
 * and on the machine's own plays.
 */
#include "autoplay/sites.h"
#include "autoplay/wishes.h"
#include "model/objects/action_object.h"

#include <algorithm>

namespace kelvaro {
namespace {

/// A second machine of a type wins no fans, and takes plays from the first.
constexpr double kCopyAppeal = 0.5;

void wishFor(const Ref<Game>& machine, const Site& site, double appeal, Wishes& wishes) {
    // The fee for one removal, charged for each displaced machine: with a fee of 50, a machine of
    // 1000 that displaces two costs 1100.
    const int removal = ActionObject::create(ActionObject::BuildAction::Remove)->price;
    // The machine and the site are captured by value, because the function runs after the caller's
    // own `site` is gone.
    wishes.push_back({.name = machine->englishName,
                      .cost = machine->price + removal * static_cast<int>(site.displaced.size()),
                      .appeal = appeal,
                      .fulfil = [machine, site](Controls& controls) {
                          // The old machines go first, since they stand on the cells that the new
                          // one needs.
                          if (!site.displaced.empty()) {
                              controls.removeMachines(site.displaced);
                          }
                          controls.build(*machine, {&site.cell, 1});
                      }});
}

/// For the machines goal: the best earner of those that take one cell.
void wishForCopy(const GameCenter& center, const std::vector<Ref<Game>>& offers, Wishes& wishes) {
    // Shares the play price among the copies, counting the new one: a price of 60 with two already
    // built gives 20. Wider machines count as 0.
    const auto earnings = [&center](const Game* offer) {
        const auto copies =
            std::count_if(center.games.begin(), center.games.end(),
                          [=](const Game* built) { return built->id == offer->id; });
        return offer->width == 1 ? offer->playPrice / (copies + 1) : 0;
    };
    // The result is dereferenced at once, so `offers` must not be empty. Among equals the first
    // offer wins.
    const Ref<Game> best =
        *std::max_element(offers.begin(), offers.end(),
                          [&](const Game* a, const Game* b) { return earnings(a) < earnings(b); });
    // A copy that displaced another machine would not raise the count, which is all that it is
    // for.
    if (const auto site = findSite(center, *best); site && site->displaced.empty()) {
        wishFor(best, *site, kCopyAppeal, wishes);
    }
}

/// Whether more fun here is the shortest way to a new fan.
bool isWooing(const GameWorld& world, const Game& machine) {
    const auto& games = world.gameCenter->games;
    const auto isMoreFun = [&](const Game* other) {
        return other->objectType->type == machine.objectType->type &&
               other->feverThreshold > machine.feverThreshold;
    };
    // A visitor counts if it is no fan yet and likes this machine. Unless it is special, it also
    // takes that no machine of the same object type has a higher fever threshold.
    const auto isWithinReach = [&](const Client* visitor) {
        return !visitor->getIsFans() && visitor->checkIsLikeGame(machine) &&
               (AIManager::checkClientIsSpecial(*visitor) ||
                std::none_of(games.begin(), games.end(), isMoreFun));
    };
    const std::vector<Ref<Client>> visitors = world.aiManager->getCenterClients();
    return std::any_of(visitors.begin(), visitors.end(), isWithinReach);
}

} // namespace

void wishForMachines(const GameWorld& world, Wishes& wishes) {
    const GameCenter& center = *world.gameCenter;
    const UpgradeDBValue* goals = findNextGoals(world);
    const std::vector<Ref<Game>> offers = world.progression->getOpenedGames(false, false, true);
    for (const Ref<Game>& offer : offers) {
        // Once the required machine stands it is no goal any more, and needs a badge like the
        // others.
        const bool isGoal =
            goals && offer->id == goals->requiredGameId && !center.checkGameExist(offer->id);
        if (!isGoal && !offer->newBadge) {
            continue;
        }
        if (const auto site = findSite(center, *offer)) {
            wishFor(offer, *site, isGoal ? kGoalAppeal : 1, wishes);
        }
    }
    if (goals && center.getGameCount() < goals->gameCount) {
        wishForCopy(center, offers, wishes);
    }
}

// Wooing comes first and leaves the most points for fun. Otherwise a machine that has run out of
// plays, or whose full plays fall short of its fever threshold, gets 3: at 10 plays and a
// threshold of 12, for example. `Controls::tryLevelUp` gives the rest to fun.
int chooseHpPoints(const GameWorld& world, const Game& machine) {
    if (isWooing(world, machine)) {
        return 1;
    }
    return machine.playsLeft <= 0 || machine.maxPlays < machine.feverThreshold ? 3 : 2;
}

} // namespace kelvaro
