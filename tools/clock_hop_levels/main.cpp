// Writes the clock game's levels: clock_hop_levels games/clock-hop/levels.json
#include <cstdio>
#include <fstream>

#include "games/clock-hop/LevelMaker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clock_hop_levels OUT.json\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << Game_9::makeLevelsText();
    // Closing flushes what is still buffered, so a write that fails only at the end, on a full
    // disk for instance, shows in the check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "clock_hop_levels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
