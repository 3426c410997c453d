#pragma once

#include "data/level_info.h"
#include "shell/kit/custom_cell4.h"
#include "shell/kit/dialog_layer.h"

#include <array>

namespace kelvaro {

class GameWorld;

/// What the two staff lists share: the center's pairs of floors, each with its manager.
class FloorListDialogLayer : public DialogLayer, public CustomCell4Delegate {
public:
    static constexpr std::size_t kRowCount = 6;

    /// From the top. A row's user object is its `LevelInfo`.
    const std::array<CustomCell4*, kRowCount>& getRows() const { return rows_; }

protected:
    enum class Vacancies { Enabled, Disabled };

    /// The world outlives the dialog.
    void init(const GameWorld* world, Vacancies vacancies);
    /// Fills the rows from the world as it is now.
    void showData();
    virtual void floorsSelected(LevelInfo& floors) = 0;

    const GameWorld& getWorld() const { return *gameWorld_; }

private:
    void confirmButtonCell4Callback(CustomCell4* cell, Counted* userObject) override;

    const GameWorld* gameWorld_ = nullptr;
    Vacancies vacancies_ = Vacancies::Enabled;
    std::array<CustomCell4*, kRowCount> rows_{};
};

} // namespace kelvaro
