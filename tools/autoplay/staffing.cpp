/*
 * Decides whom to hire, whom to give a new job and whom to send on a development. People are
 * compared by the plain sum of their abilities, and the ranked lists put the ablest first, so
 * hiring looks at the front of the applicants and the back of the managers. A vacancy goes before
 * any replacement. As elsewhere, the wishes only hold functions that act later through `Controls`.
 */
#include "autoplay/wishes.h"

#include <algorithm>
#include <numeric>

namespace kelvaro {
namespace {

// Three times the appeal of a replacement, so filling a vacancy for 300 is as pressing as a
// replacement for 100.
constexpr double kVacancyAppeal = 3;
/// A manager makes way only for someone this much abler.
constexpr double kReplacementFactor = 1.3;

int sumAbilities(const Staff* staff) {
    const auto abilities = staff->getAbilities().toArray();
    return std::accumulate(abilities.begin(), abilities.end(), 0);
}

/// The ablest first.
std::vector<Ref<Staff>> rank(std::vector<Ref<Staff>> staff) {
    // Stable, so people with equal sums keep the order in which they came.
    std::stable_sort(staff.begin(), staff.end(), [](const Staff* a, const Staff* b) {
        return sumAbilities(a) > sumAbilities(b);
    });
    return staff;
}

/// The lower row of a pair of floors that has machines and no manager.
std::optional<int> findVacancy(const GameWorld& world) {
    // The order of the machines decides, so the first vacancy found need not be on the lowest
    // floors.
    for (const Game* machine : world.gameCenter->games) {
        if (!world.aiManager->findStaffInLevel(machine->row)) {
            // Rounds down to the even row of the pair: 5 gives 4, and 4 stays 4.
            return machine->row / 2 * 2;
        }
    }
    return std::nullopt;
}

void wishFor(const Ref<Staff>& applicant, int lowerRow, double appeal, Wishes& wishes) {
    wishes.push_back({.name = applicant->englishName,
                      .cost = applicant->hireCost,
                      .appeal = appeal,
                      .fulfil = [applicant, lowerRow](Controls& controls) {
                          controls.hire(*applicant, lowerRow);
                      }});
}

// A post type is finished at the top level of its last post. Types beyond `kTrackCount` are asked
// for no next post, so there the level alone decides.
bool hasFinished(const Staff& staff, int postType) {
    const bool hasNextPost =
        postType <= Staff::kTrackCount && Staff::getNextPostId(staff.getTrackPostId(postType)) > 0;
    return !hasNextPost && staff.getLevel(postType) == Staff::kTopLevel;
}

/// Up the present track, then through the post types in order, which meets all their conditions.
std::optional<int> findNextPostType(const Staff& staff) {
    // The present type is tried first, so a track that has been started is finished before another
    // begins.
    if (const int present = Staff::getPostType(staff.getPost()->id); !hasFinished(staff, present)) {
        return present;
    }
    for (int postType = 1; postType <= Staff::kPostTypeCount; ++postType) {
        if (!hasFinished(staff, postType)) {
            return postType;
        }
    }
    return std::nullopt;
}

} // namespace

void wishForStaff(const GameWorld& world, Wishes& wishes) {
    const std::vector<Ref<Staff>> applicants =
        rank(world.progression->getOpenedStaffs(false, world));
    const std::vector<Ref<Staff>> managers = rank(world.aiManager->getCenterStaffList());
    if (applicants.empty()) {
        return;
    }
    const Ref<Staff>& best = applicants.front();
    // Replacement is considered only when no pair of floors with machines lacks a manager.
    if (const std::optional<int> row = findVacancy(world)) {
        wishFor(best, *row, kVacancyAppeal, wishes);
    } else if (sumAbilities(best) > kReplacementFactor * sumAbilities(managers.back())) {
        // Takes the floors of the weakest manager. If that one's abilities add up to 100, an
        // applicant needs more than 130.
        wishFor(best, managers.back()->lowerLevel, 1, wishes);
    }
}

void wishForPromotions(const GameWorld& world, Wishes& wishes) {
    for (const Ref<Staff>& manager : world.aiManager->getCenterStaffList()) {
        const std::optional<int> postType = findNextPostType(*manager);
        // Someone still below the top level stays in the present job. The wish costs nothing, so
        // no wish that costs money is more pressing.
        if (postType && manager->getCurrentLv() == Staff::kTopLevel) {
            wishes.push_back({.name = "a new job for " + manager->englishName,
                              .fulfil = [manager, postType](Controls& controls) {
                                  controls.changeJob(*manager, *postType);
                              }});
        }
    }
}

GameFormula::Team chooseTeam(const GameWorld& world) {
    const std::vector<Ref<Staff>> managers = rank(world.aiManager->getCenterStaffList());
    GameFormula::Team team{};
    // Copies no more than either side holds. With fewer managers than places, the remaining places
    // keep their initial value from `team{}`.
    std::copy_n(managers.begin(), std::min(managers.size(), team.size()), team.begin());
    return team;
}

} // namespace kelvaro
