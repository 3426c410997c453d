#pragma once

// The autoplayer's judgement. Each concern looks at the world and says what it would spend money
// on; the most pressing wish is then bought, or saved for.

#include "autoplay/controls.h"

#include <functional>
#include <string>
#include <vector>

namespace kelvaro {

struct Wish {
    /// For the message when it goes wrong.
    std::string name;
    int cost = 0;
    /// A wish of twice the appeal is as pressing as one of half the cost.
    double appeal = 1;
    /// What it takes after the purchase, before anything is earned by it.
    int furtherDays = 0;
    int furtherCost = 0;
    std::function<void(Controls&)> fulfil;

    bool isMorePressingThan(const Wish& other) const {
        return cost / appeal < other.cost / other.appeal;
    }
};

using Wishes = std::vector<Wish>;

/// The appeal of what the next star waits for.
inline constexpr double kGoalAppeal = 3;

/// Null at the top.
inline const UpgradeDBValue* findNextGoals(const GameWorld& world) {
    return DBHelper::findDBData<UpgradeDBValue>(world.gameCenter->getStarLevel() + 1);
}

// building.cpp
/// Floors, stairs, escalators and the bridge.
void wishForBuildingParts(const GameWorld& world, Wishes& wishes);

// machines.cpp
void wishForMachines(const GameWorld& world, Wishes& wishes);
/// How many points of its next level-up a machine puts into HP rather than fun.
int chooseHpPoints(const GameWorld& world, const Game& machine);

// staffing.cpp
void wishForStaff(const GameWorld& world, Wishes& wishes);
void wishForPromotions(const GameWorld& world, Wishes& wishes);
/// The ablest managers.
GameFormula::Team chooseTeam(const GameWorld& world);

// projects.cpp
void wishForDevelopments(const GameWorld& world, Wishes& wishes);
void wishForInvestments(const GameWorld& world, Wishes& wishes);
void wishForStar(const GameWorld& world, Wishes& wishes);

} // namespace kelvaro
