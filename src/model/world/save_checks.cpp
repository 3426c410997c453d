/*
 * Decides whether a world record read from outside can be turned into a game. The public isSound
 * goes through the record part by part, and each helper answers for one part or for one element of
 * a list. The checks are chained with &&, so the first bad value settles the answer, and some
 * later checks rely on what earlier ones have established.
 */
#include "model/world/save_checks.h"

#include "model/center/center_checks.h"
#include "model/value_checks.h"
#include "model/value_limits.h"
#include "model/world/game_world.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

bool holdsForAll(const auto& list, auto test) {
    return std::all_of(list.begin(), list.end(), test);
}

bool hasSoundCalendar(const GameWorldData& record) {
    using Speed = GameTime::TimeSpeed;
    // dayCount is tested first because the limit for lastYear is computed from it: a GameTime is
    // only built here from a day count already found to be in range.
    return isWithin(record.dayCount, 0, kLastDayCount) &&
           isWithin(record.lastDay, 0, GameTime::kDaysPerWeek) &&
           isWithin(record.lastWeek, 0, GameTime::kWeeksPerMonth) &&
           isWithin(record.lastMonth, 0, GameTime::kMonthsPerYear) &&
           isWithin(record.lastYear, 0, GameTime(record.dayCount).getYear()) &&
           isAnyOf(static_cast<Speed>(record.gameSpeed), Speed::Fast, Speed::Normal);
}

bool hasSoundScenery(const GameWorldData& record) {
    // std::isfinite turns away NaN as well as the infinities. The coordinates have no other limit,
    // so scenery may lie anywhere.
    return isWithin(record.nightOverlayDirection, -1, 1) &&
           isWithin<float>(record.nightOverlayOpacity, 0, kOpaque) && std::isfinite(record.carX) &&
           std::isfinite(record.carY) && holdsForAll(record.clouds, [](const CloudSaveData& cloud) {
               return std::isfinite(cloud.x) && std::isfinite(cloud.y);
           });
}

bool isSoundTarget(const RowCol& target) {
    return isAnyOf(target.kind, ObjectKind::Unknown, ObjectKind::Hallway, ObjectKind::Game,
                   ObjectKind::Stair, ObjectKind::Entry);
}

bool isSoundStaff(const PersonSaveData& staff) {
    // A staff member without a place has kNotPlaced in both levels; one level alone is not enough.
    const bool isDismissed =
        staff.lowerLevel == Staff::kNotPlaced && staff.upperLevel == Staff::kNotPlaced;
    // The upper level is held below kRows and the lower one between 0 and the upper. Levels 1 and
    // 3 pass if there are more than 3 rows, while 3 and 1 fail because 3 is above 1.
    const bool hasFloors =
        staff.upperLevel < GameCenter::kRows && isWithin(staff.lowerLevel, 0, staff.upperLevel);
    return (isDismissed || hasFloors) && staff.repairExperience >= 0 &&
           Staff::isPossibleCareer(staff.postId, staff.career);
}

bool isSoundPerson(const PersonSaveData& person) {
    // A record of kind None passes at once, so its other fields may hold anything.
    if (person.kind == ItemType::None) {
        return true;
    }
    const bool isSoundOfKind = person.kind == ItemType::Client
                                   ? person.visits >= 0 && person.likedPlays >= 0
                                   : person.kind == ItemType::Staff && isSoundStaff(person);
    // Casting a number to State checks nothing, so the range test after the cast is what stops an
    // unknown state. It relies on Outside and Away being the first and last states.
    return isSoundOfKind &&
           isWithin(static_cast<Person::State>(person.state), Person::State::Outside,
                    Person::State::Away) &&
           Person::isOnGrid({person.x, person.y}) &&
           Person::isOnGrid({person.stairExitX, person.stairExitY}) &&
           isDuration(person.awayElapsed) && isDuration(person.awayTime) &&
           holdsForAll(person.targets, isSoundTarget);
}

bool isSoundItem(const DBValueSaveData& item) {
    // With id 0 the type is not looked at; any other id needs one of the listed types.
    return item.id == 0 || isAnyOf(item.type, ItemType::Game, ItemType::Client, ItemType::Staff,
                                   ItemType::Investment, ItemType::Event, ItemType::Combo);
}

bool isSoundProgress(int percent) {
    return isWithin(percent, ProgressionState::kNotRunning, 100);
}

bool isSoundProgression(const ProgressionSaveData& record) {
    const ProgressionState& state = record.state;
    return holdsForAll(record.items, isSoundItem) && isDuration(state.firstClientTimer) &&
           isDuration(state.otherClientsTimer) && isSoundProgress(state.developProgress) &&
           isSoundProgress(state.investProgress);
}

} // namespace

bool isSound(const GameWorldData& record) {
    // With three slots this allows 0 to 2.
    return isWithin(record.saveSlot, 0, kSaveSlotCount - 1) &&
           isAnyOf(static_cast<SaveType>(record.saveType), SaveType::Automatic, SaveType::Manual) &&
           hasSoundCalendar(record) && hasSoundScenery(record) && isSound(record.center) &&
           holdsForAll(record.persons, isSoundPerson) && isSoundProgression(record.progression);
}

} // namespace kelvaro
