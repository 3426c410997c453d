/*
 * Works out which machines on a floor form combos and writes the result into the machines' own
 * lists. Adding or removing a machine rebuilds its whole floor through reformCombos, since a
 * change in one place can make or break combos of its neighbours. The check for the whole center
 * reads those lists without working anything out again.
 */
#include "model/center/game_center.h"

#include "data/progression.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

constexpr int kSmallestCombo = 2;
constexpr int kLargestCombo = 4;

bool holds(const Game& machine, const GameCombo& combo) {
    return std::any_of(machine.combos.begin(), machine.combos.end(),
                       [&](const GameCombo* held) { return held->id == combo.id; });
}

std::vector<Game*> listMachines(std::span<const Ref<CenterGrid>> floor) {
    std::vector<Game*> machines;
    for (const CenterGrid* cell : floor) {
        // A wide machine fills several cells, so it is taken up just at the cell of its own column
        // and listed once.
        if (cell->hasGame() && cell->game->col == cell->col) {
            machines.push_back(cell->game);
        }
    }
    return machines;
}

// The members stand side by side, in any order.
bool forms(std::span<Game* const> run, const GameCombo& combo) {
    std::array<int, kLargestCombo> ids{};
    for (std::size_t i = 0; i < run.size(); ++i) {
        // A machine at column 3 with width 2 must be followed by one at column 5.
        if (i > 0 && run[i - 1]->col + run[i - 1]->width != run[i]->col) {
            return false;
        }
        ids[i] = run[i]->id;
    }
    return std::is_permutation(ids.begin(), ids.begin() + run.size(), combo.memberIds.begin());
}

// The machines, of those on one floor, that take part in the combo; some perhaps twice.
std::vector<Game*> findMembers(std::span<Game* const> machines, const GameCombo& combo) {
    std::vector<Game*> members;
    const int count = combo.getGameCount();
    // With a count of 0 the size test of the loop below would hold forever.
    if (count < kSmallestCombo) {
        return members;
    }
    // The window slides by one machine. For machines A, B, A and a combo of A and B, both windows
    // match and B is returned twice.
    for (; std::ssize(machines) >= count; machines = machines.subspan(1)) {
        if (const auto run = machines.first(count); forms(run, combo)) {
            members.insert(members.end(), run.begin(), run.end());
        }
    }
    return members;
}

} // namespace

void GameCenter::addGameComboToGame(Game& machine) {
    reformCombos(machine.row, progression_->getOpenedCombos());
    if (gameCenterDelegate_) {
        for (GameCombo* combo : machine.combos) {
            gameCenterDelegate_->centerGameFormComboCallback(combo);
        }
    }
}

// The machine must have left its cells by now, or the rebuild would find it again. Its own list is
// cleared here because the rebuild no longer reaches it.
void GameCenter::removeGameComboToGame(Game& machine) {
    machine.combos.clear();
    reformCombos(machine.row, progression_->getOpenedCombos());
}

void GameCenter::reformCombos(int row, const std::vector<Ref<GameCombo>>& opened) {
    const std::vector<Game*> machines = listMachines(getRowCells(row));
    for (Game* machine : machines) {
        machine->combos.clear();
    }
    for (GameCombo* combo : opened) {
        for (Game* member : findMembers(machines, *combo)) {
            // Keeps a machine that findMembers returned twice from holding the combo twice.
            if (!holds(*member, *combo)) {
                member->combos.emplace_back(combo);
            }
        }
    }
}

bool GameCenter::checkComboInCenter(const GameCombo* combo) const {
    return combo && std::any_of(games.begin(), games.end(),
                                [combo](const Game* machine) { return holds(*machine, *combo); });
}

} // namespace kelvaro
