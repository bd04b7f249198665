#pragma once
// The board's cells and the line rule, on the array alone. A cell is field[x][y]: column x
// from the left, row y from the top; 0 empty, 1 the player's piece, 2 the computer's.
#include <cstddef>
#include <vector>

namespace Game_7 {

using Field = std::vector<std::vector<int>>;

// The directions a line is looked for from a piece, in this order: right, up (toward
// row 0), up-left and up-right. As (dx, dRow).
struct Direction {
    int dx, dRow;
};
inline constexpr Direction kDirections[4] = {{1, 0}, {0, -1}, {-1, -1}, {1, -1}};

// Whether the `count` - 1 cells after (x, y) along `d` all hold `value` (cells off the
// board hold nothing).
bool lineFrom(const Field& field, int x, int y, Direction d, int value, int count);
// The first direction (index into kDirections) in which the piece at (x, y) starts a line,
// or -1. Diagonals only when allowed.
int lineDirection(const Field& field, int x, int y, int value, int count, bool allowDiagonally);
// Whether any of `value`'s pieces starts a line of `count`.
bool hasLine(const Field& field, int value, int count, bool allowDiagonally);

}  // namespace Game_7
