/*
 * Launches the events whose week has come and carries out actions by their code. The events are
 * built once from the table, and update compares each with the world's calendar, runs its action
 * and only then tells the delegate. An action can invite visitors through the AI manager, open
 * something in the progression, change the center's size, or several of these. The world's
 * managers must therefore exist before an action is launched.
 */
#include "model/world/event_manager.h"

#include "model/world/game_world.h"

#include <algorithm>
#include <string_view>

namespace kelvaro {
namespace {

// Codes handled by the switch in launchAction. Those that only invite visitors, such as 2 or 15,
// appear in kInvitations alone, while 21 is in both.
enum ActionCode {
    OpenEscalator = 7,
    OpenBridge = 8,
    OpenBasement = 9,
    OpenUpperFloors = 10,
    OpenTopFloors = 11,
    WidenCenter = 12,
    WidenCenterFully = 13,
    PressInterview = 14,
    PhotoShoot = 21,
    PressReport = 22,
};

constexpr int kReporterId = 1;

/// An action that brings in every visitor whose job title holds a word.
struct Invitation {
    int action = 0;
    std::string_view jobTitle;
    bool isForOneStay = false;
};

// Rows may share a code, and each matching row is carried out: action 2 brings in both students
// and teachers.
constexpr Invitation kInvitations[] = {
    {2, "student", true},
    {2, "teacher", true},
    {5, "business", true},
    {6, "richman", true},
    {15, "student"},
    {16, "business"},
    {16, "OL"},
    {17, "flight attendants"},
    {18, "nurse"},
    {19, "unemployed"},
    {20, "rocker"},
    {21, "photographer"},
    {23, "richman"},
    {24, "agent"},
};

// A yearly event begins in its own year: with year 2 it is due in years 2, 3 and so on, otherwise
// in year 2 alone. The answer stays true through the whole week.
bool isDue(const Event& event, const GameTime& now) {
    const bool isItsYear =
        event.everyYear ? event.year <= now.getYear() : event.year == now.getYear();
    return isItsYear && event.month == now.getMonth() && event.week == now.getWeek();
}

/// The center never shrinks, which would leave what stands in it outside its walls.
void widenTo(GameCenter& center, int width) {
    if (center.centerWidth < width) {
        center.centerWidth = width;
        center.expandCenterCol(width == 14);
    }
}

} // namespace

EventManager::EventManager(GameWorld& world) : world_(world) {
    for (const EventDBValue* record : DBHelper::getTable<EventDBValue>()) {
        events_.push_back(Event::create(record));
    }
}

void EventManager::update() {
    for (Event* event : events_) {
        if (isDue(*event, *world_.gameTime)) {
            launchAction(event->action);
            if (delegate_) {
                delegate_->eventLaunchCallback(this, event);
            }
        }
    }
}

void EventManager::launchAction(int action) {
    for (const Invitation& invitation : kInvitations) {
        if (invitation.action == action) {
            world_.aiManager->activeClientWithJobTitle(invitation.jobTitle,
                                                       invitation.isForOneStay);
        }
    }

    Progression& progress = *world_.progression;
    GameCenter& center = *world_.gameCenter;
    switch (action) {
    case OpenEscalator:
        progress.isEscalatorOpened = true;
        break;
    case OpenBridge:
        progress.isBridgeOpened = true;
        break;
    case OpenBasement:
        progress.isBasementOpened = true;
        center.bottomRow = 0;
        break;
    case OpenUpperFloors:
        progress.isUpperFloorsOpened = true;
        // Keeps the top row at 9 if the top floors were opened before the upper ones.
        center.topRow = std::max(center.topRow, 7);
        break;
    case OpenTopFloors:
        progress.isTopFloorsOpened = true;
        center.topRow = 9;
        break;
    case WidenCenter:
        progress.isWiderCenterOpened = true;
        widenTo(center, 14);
        break;
    case WidenCenterFully:
        progress.isWidestCenterOpened = true;
        // Goes through 14 so that the center's two expansion steps both run, in order. A center
        // already that wide skips the first.
        widenTo(center, 14);
        widenTo(center, 18);
        break;
    case PressInterview:
    case PhotoShoot:
    case PressReport:
        world_.aiManager->activeClientWithId(kReporterId);
        break;
    default:
        break;
    }
}

} // namespace kelvaro
