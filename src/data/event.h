#pragma once

#include "data/db_helper.h"
#include "data/language.h"

namespace kelvaro {

/// A calendar event, as the weekly check uses it.
class Event : public Counted, public EventData {
public:
    static Ref<Event> create(const EventDBValue* record) {
        return record ? makeRef<Event>(*record) : nullptr;
    }

    explicit Event(const EventData& data) : EventData(data) {}

    std::string getName() const { return Language::nameOf(*this); }
};

} // namespace kelvaro
