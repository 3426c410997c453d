#pragma once

#include "dialogs/people/visitor_card_layer.h"

namespace kelvaro {

/// The visitor card: a name, a job and a description.
class ClientInfoDialogLayer : public VisitorCardLayer {
public:
    void init(const Client& client);
};

} // namespace kelvaro
