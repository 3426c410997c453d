#pragma once

#include "model/objects/entry.h"

namespace kelvaro {

/// The door to the pedestrian bridge. The center draws the deck that leads to it.
class Bridge : public Entry {
public:
    static Ref<Bridge> create();
    static Ref<Bridge> create(const CenterObjectSaveData& record);

    Bridge();

    Kind getKind() const override { return Kind::Bridge; }
    CenterObjectSaveData getDataStruct() const override;
};

} // namespace kelvaro
