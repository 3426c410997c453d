#pragma once

#include "data/db_helper.h"

#include <algorithm>

namespace kelvaro {

/// Machine types that earn a bonus when they stand side by side.
class GameCombo : public Counted, public GameComboData {
public:
    static Ref<GameCombo> create(const GameComboDBValue* record) {
        return record ? makeRef<GameCombo>(*record) : nullptr;
    }

    explicit GameCombo(const GameComboData& data) : GameComboData(data) {}

    int getGameCount() const {
        return static_cast<int>(
            std::count_if(memberIds.begin(), memberIds.end(), [](int type) { return type > 0; }));
    }
};

} // namespace kelvaro
