#pragma once

#include "data/event.h"

#include <vector>

namespace kelvaro {

class GameWorld;

class EventManagerDelegate {
public:
    virtual void eventLaunchCallback(Counted* sender, Event* event) = 0;

protected:
    ~EventManagerDelegate() = default;
};

/// Launches the calendar's events, and the actions that events and investments name by code.
class EventManager : public Counted {
public:
    static Ref<EventManager> create(GameWorld& world) { return makeRef<EventManager>(world); }

    explicit EventManager(GameWorld& world);

    void setDelegate(EventManagerDelegate* delegate) { delegate_ = delegate; }

    /// Launches and reports the events of the current week; call it once as each week begins.
    void update();
    /// An unknown code does nothing.
    void launchAction(int action);

private:
    GameWorld& world_;
    EventManagerDelegate* delegate_ = nullptr;
    std::vector<Ref<Event>> events_;
};

} // namespace kelvaro
