#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

/// The high-score card: the best finished game.
class HighestScoreDialogLayer : public DialogLayer {
public:
    void init();
};

} // namespace kelvaro
