#pragma once

namespace kelvaro {

class CenterGrid;
class Game;
class GameCombo;

/// Hears of what happens in the center.
class GameCenterDelegate {
public:
    /// One of these two ends every update.
    virtual void feverFullCallback() = 0;
    virtual void feverNotFullCallback() = 0;
    virtual void centerLevelUpdatedCallback(int level) = 0;
    /// After every payment that leaves no money, not only the first.
    virtual void centerMoneyLowerOrEqualZeroCallback() = 0;
    /// Once in a game.
    virtual void centerGameFirstNeedRepairCallback(Game* game) = 0;
    /// In every update, for every machine that can level up.
    virtual void centerGameCanLevelUpCallback(Game* game) = 0;
    virtual void centerGameFormComboCallback(GameCombo* combo) = 0;

protected:
    ~GameCenterDelegate() = default;
};

/// Hears of taps on the center's cells, in and out of build mode.
class GameCenterGridMenuDelegate {
public:
    /// A tap on a cell that is not yet the selected one.
    virtual void menuGridSelected1Callback(CenterGrid* cell) = 0;
    /// A tap on the selected cell.
    virtual void menuGridSelected2Callback(CenterGrid* cell) = 0;

protected:
    ~GameCenterGridMenuDelegate() = default;
};

} // namespace kelvaro
