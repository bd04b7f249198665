/*
 * Looks for lines by stepping from a starting cell in fixed directions, without changing the
 * field. One way along each axis is enough, as a line is found from one of its ends: pieces in
 * columns 2 to 5 are found from column 2.
 */
#include "games/four-in-a-row/board.h"

namespace Game_7 {

bool lineFrom(const Field& field, int x, int y, Direction d, int value, int count) {
    const int columns = static_cast<int>(field.size());
    // Starts at 1, so the caller must have checked (x, y) itself.
    for (int i = 1; i < count; ++i) {
        const int cx = x + d.dx * i, cy = y + d.dRow * i;
        if (cx < 0 || cx >= columns || cy < 0 || cy >= static_cast<int>(field[static_cast<std::size_t>(cx)].size()))
            return false;
        if (field[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] != value) return false;
    }
    return true;
}

int lineDirection(const Field& field, int x, int y, int value, int count, bool allowDiagonally) {
    // The diagonals come last in kDirections, so stopping after two leaves them out.
    const int directions = allowDiagonally ? 4 : 2;
    for (int i = 0; i < directions; ++i)
        if (lineFrom(field, x, y, kDirections[i], value, count)) return i;
    return -1;
}

bool hasLine(const Field& field, int value, int count, bool allowDiagonally) {
    for (std::size_t x = 0; x < field.size(); ++x)
        for (std::size_t y = 0; y < field[x].size(); ++y)
            if (field[x][y] == value &&
                lineDirection(field, static_cast<int>(x), static_cast<int>(y), value, count, allowDiagonally) >= 0)
                return true;
    return false;
}

}  // namespace Game_7
