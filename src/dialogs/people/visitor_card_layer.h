#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class Client;

/// What the visitor card and the fan card share: a title, a portrait and the back button.
class VisitorCardLayer : public DialogLayer {
public:
    /// The fan card for a fan, the visitor card for anyone else.
    static Ref<VisitorCardLayer> createFor(const Client& client);

    bool leadsBackToPlay() const override { return true; }

protected:
    void init(Msg title, const Client& client);
};

} // namespace kelvaro
