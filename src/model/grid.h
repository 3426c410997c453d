#pragma once

namespace kelvaro {

/// A cell of the center (rows 0 and 1 are the basements, row 2 is the ground floor), or the rows
/// and columns of a sprite sheet.
struct Grid {
    int row = 0;
    int col = 0;

    friend bool operator==(Grid, Grid) = default;
};

} // namespace kelvaro
