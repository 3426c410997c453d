#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class GameTime;

/// The month-end statement, which reveals its three rows one after another.
class MonthlyDialogLayer : public DialogLayer {
public:
    void init(const GameTime& time, int sales, int expenses, int profit);

private:
    /// The row stays hidden for the first `delay` seconds.
    void addRow(Msg caption, int amount, Color color, float y, float delay);
};

} // namespace kelvaro
