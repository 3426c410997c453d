#pragma once

#include "dialogs/people/visitor_card_layer.h"

namespace kelvaro {

/// The fan card: a name, a job, the number of visits and the three favourite genres.
class FansInfoDialogLayer : public VisitorCardLayer {
public:
    void init(const Client& fan);
};

} // namespace kelvaro
