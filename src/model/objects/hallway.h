/*
 * Declares the plain floor tile, which adds no state of its own, so the base class's record is
 * enough.
 */
#pragma once

#include "model/objects/center_object.h"

namespace kelvaro {

/// A floor tile.
class Hallway : public CenterObject {
public:
    static Ref<Hallway> create() { return makeRef<Hallway>(); }
    static Ref<Hallway> create(const CenterObjectSaveData& record);

    Hallway();

    Kind getKind() const override { return Kind::Hallway; }
};

} // namespace kelvaro
