#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class Game;

/// The machine card: the figures of one placed machine, as they are when the card is made.
class ArcadeInfoDialogLayer : public DialogLayer {
public:
    void init(const Game& machine);

    bool leadsBackToPlay() const override { return true; }

private:
    void addHeading(const Game& machine);
    /// A caption and its boxed value, at that height of the artwork.
    void addFigure(Msg caption, const std::string& value, float y);
};

} // namespace kelvaro
