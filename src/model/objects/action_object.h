#pragma once

#include "model/objects/center_object.h"

namespace kelvaro {

/// A build tool. The catalogue lists it beside the things that it acts on; it is never placed.
class ActionObject : public CenterObject {
public:
    enum class BuildAction { Remove = 0, Move = 1 };

    static Ref<ActionObject> create(BuildAction action) { return makeRef<ActionObject>(action); }

    explicit ActionObject(BuildAction action);

    Kind getKind() const override { return Kind::Tool; }

    const BuildAction buildAction;
};

} // namespace kelvaro
