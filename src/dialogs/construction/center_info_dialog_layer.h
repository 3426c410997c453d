#pragma once

#include "shell/kit/dialog_layer.h"

namespace kelvaro {

class GameWorld;

/// The center on one page: its name, its stars and eight figures.
class CenterInfoDialogLayer : public DialogLayer {
public:
    void init(GameWorld* world);

private:
    void addStars(int starLevel);
    void addFigures(const GameWorld& world);
};

} // namespace kelvaro
