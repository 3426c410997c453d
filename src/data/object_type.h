#pragma once

#include "data/db_helper.h"

#include <string>

namespace kelvaro {

/// A machine genre, as placed objects carry it and visitors like it.
class ObjectType : public Counted {
public:
    /// An id of the genre table.
    using Type = int;
    /// Also the genre of every object that is no machine.
    static constexpr Type kFacility = 1;
    static constexpr Type kSpecial = 15;

    static Ref<ObjectType> create(Type genre) { return makeRef<ObjectType>(genre); }

    explicit ObjectType(Type genre) : type(genre) {
        if (const auto* record = DBHelper::findDBData<GameTypeDBValue>(genre)) {
            englishName = record->englishName.str();
            chineseName = record->chineseName.str();
        }
    }

    Type type;
    std::string englishName = "---";
    std::string chineseName = "---";
};

} // namespace kelvaro
