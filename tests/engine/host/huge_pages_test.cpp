// The program's code moved onto huge pages: what the kernel's own map of the process says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/huge_pages.h"

#if defined(__linux__)

using engine::HugePages;

namespace {

bool KernelLendsHugePages() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(f, modes) && modes.find("[never]") == std::string::npos;
}

/// A mapping of the process, as the kernel lists it.
struct Mapping {
    std::uintptr_t from = 0, to = 0;
    std::string perms, path;
    bool advised = false;       // for huge pages ("hg" among its flags)
    std::size_t pmdMapped = 0;  // bytes of file mapped with huge pages
};

std::vector<Mapping> Mappings() {
    std::vector<Mapping> out;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    while (std::getline(smaps, line)) {
        Mapping m;
        char dash = 0;
        std::istringstream in(line);
        if (in >> std::hex >> m.from >> dash >> m.to >> m.perms && dash == '-') {
            std::string offset, device, inode;
            in >> offset >> device >> inode >> std::ws;
            std::getline(in, m.path);
            out.push_back(std::move(m));
            continue;
        }
        if (out.empty()) continue;
        std::istringstream field(line);
        std::string name;
        std::size_t kib = 0;
        field >> name;
        if (name == "VmFlags:")
            out.back().advised = (line + " ").find(" hg ") != std::string::npos;
        else if (name == "FilePmdMapped:" && field >> kib)
            out.back().pmdMapped = kib * 1024;
    }
    return out;
}

}  // namespace

TEST(HugePagesTest, TheCodeIsLaidOutForHugePagesAndWhatWasMovedIsMappedSo) {
    const std::size_t moved = HugePages::MoveCode();
    EXPECT_EQ(HugePages::MoveCode(), moved) << "moved once";
    EXPECT_EQ(moved % HugePages::kSize, 0u);

    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::uintptr_t begin = UINTPTR_MAX, end = 0;
    std::size_t advised = 0, mapped = 0;
    for (const Mapping& m : Mappings()) {
        if (m.path != program || m.perms.find('x') == std::string::npos) continue;
        begin = std::min(begin, m.from);
        end = std::max(end, m.to);
        if (m.advised) advised += m.to - m.from;
        mapped += m.pmdMapped;
    }
    // The link lays the code out for huge pages on any machine: it starts at one, and the code
    // proper ends at one, followed only by the loader's few stubs.
    ASSERT_LT(begin, end);
    EXPECT_EQ(begin % HugePages::kSize, 0u);
    EXPECT_LT(end % HugePages::kSize, std::uintptr_t{64} << 10);

    // Other processes running this program may have moved pages too: they share them.
    EXPECT_GE(mapped, moved);
    EXPECT_GE(advised, moved);
    // Where the kernel lends huge pages on request, the code's whole pages are advised, whether or
    // not it could also move them.
    if (KernelLendsHugePages()) {
        EXPECT_GT(advised, 0u);
        EXPECT_EQ(advised % HugePages::kSize, 0u);
    }
}

#endif
