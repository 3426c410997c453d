#pragma once

#include "engine/widgets/control_button.h"
#include "model/objects/entry.h"
#include "model/objects/game.h"
#include "model/objects/hallway.h"
#include "model/objects/stair.h"

namespace kelvaro {

class CenterGrid;

class CenterGridDelegate {
public:
    virtual void centerGridClickedCallback(CenterGrid* cell) = 0;

protected:
    ~CenterGridDelegate() = default;
};

/// One cell of the center: what stands on it, and the button that build mode colours. It reports
/// taps also while it is hidden.
class CenterGrid : public ControlButton {
public:
    enum class GridMode { Hidden = 0, Shown = 1 };

    static Ref<CenterGrid> create(int cellRow, int cellCol) {
        return makeRef<CenterGrid>(cellRow, cellCol);
    }

    CenterGrid(int cellRow, int cellCol);

    bool hasHallway() const { return hallway != nullptr; }
    bool hasGame() const { return game != nullptr; }
    bool hasStair() const { return stair != nullptr; }
    bool hasEntry() const { return entry != nullptr; }
    /// A floor tile or a door: something to walk on.
    bool hasFloor() const { return hasHallway() || hasEntry(); }
    bool isOccupied() const { return hasFloor() || hasGame() || hasStair(); }

    void setMode(GridMode mode);
    void setDelegate(CenterGridDelegate* delegate) { delegate_ = delegate; }

    const int row;
    const int col;
    /// Only the center fills and empties these. A wide machine is held by each of its cells.
    Ref<Hallway> hallway;
    Ref<Game> game;
    Ref<Stair> stair;
    Ref<Entry> entry;

private:
    CenterGridDelegate* delegate_ = nullptr;
};

} // namespace kelvaro
