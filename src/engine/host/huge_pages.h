#pragma once
// Huge pages for the game's code.
//
// A frame starts after its sleep with cold caches, the address translations among them. The code
// a frame runs lies across about 6 MiB: with pages of 4 KiB, each cold call into another page also
// walks the page tables, each step of the walk another cold read. Where the kernel lends pages of
// 2 MiB on request (Linux's transparent huge pages, in the mode "madvise" or "always", with huge
// pages for read-only files), the code is moved onto them once, at start: a few translations then
// cover it. Where it does not, or refuses, the code stays where it is and the game runs as before.
//
// The program is linked for this: its segments start at 2 MiB in the file and in memory alike, and
// its code ends at 2 MiB (code_end.ld).

#include <cstddef>

namespace engine {

class HugePages {
public:
    static constexpr std::size_t kSize = std::size_t{2} << 20;

    /// Moves the program's code onto huge pages, but for a last one that would be mostly padding;
    /// once a process, later calls do nothing. Returns how many bytes now lie on them.
    static std::size_t MoveCode();
};

}  // namespace engine
