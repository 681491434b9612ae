#include "engine/host/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#endif

namespace engine {

#if defined(__linux__)
namespace {

// An empty section aligned to a huge page, which the link places right after the code: the code's
// mapping then ends at a huge page, and its last one is whole (code_end.ld).
asm(".pushsection .text.code_end,\"ax\",@progbits\n.balign 0x200000\n.popsection");

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;  // Linux 6.1; older headers lack the name
#endif

std::uintptr_t Up(std::uintptr_t at) { return (at + HugePages::kSize - 1) & ~(HugePages::kSize - 1); }
std::uintptr_t Down(std::uintptr_t at) { return at & ~(HugePages::kSize - 1); }

/// The program's executable segment as loaded, and where it was loaded. The first object the
/// loader reports is the program itself.
struct Code {
    std::uintptr_t bias = 0, begin = 0, end = 0;
};

Code CodeSegment() {
    Code code;
    auto first = [](dl_phdr_info* info, std::size_t, void* out) -> int {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& p = info->dlpi_phdr[i];
            if (p.p_type != PT_LOAD || !(p.p_flags & PF_X)) continue;
            auto& code = *static_cast<Code*>(out);
            code.bias = info->dlpi_addr;
            code.begin = info->dlpi_addr + p.p_vaddr;
            code.end = code.begin + p.p_memsz;
            break;
        }
        return 1;
    };
    dl_iterate_phdr(first, &code);
    return code;
}

/// Where the code proper ends, before the padding that ends its segment at a huge page: the end
/// of the program's `.text`, from its section headers; 0 when they cannot be read.
std::uintptr_t TextEnd(std::uintptr_t bias) {
    std::ifstream file("/proc/self/exe", std::ios::binary);
    auto read = [&](auto* into, std::size_t bytes, std::uint64_t at) {
        file.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(bytes)));
    };
    ElfW(Ehdr) header{};
    if (!read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_shentsize != sizeof(ElfW(Shdr)) || header.e_shstrndx >= header.e_shnum)
        return 0;
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    if (!read(sections.data(), sections.size() * sizeof(ElfW(Shdr)), header.e_shoff)) return 0;
    const ElfW(Shdr)& names = sections[header.e_shstrndx];
    std::string table(names.sh_size, '\0');
    if (!read(table.data(), table.size(), names.sh_offset)) return 0;
    for (const ElfW(Shdr) & s : sections)
        if (s.sh_name < table.size() && std::strcmp(table.c_str() + s.sh_name, ".text") == 0)
            return bias + s.sh_addr + s.sh_size;
    return 0;
}

/// Copies the code onto huge pages now, rather than whenever the kernel's background scan comes
/// by; the advice keeps them so. A try fails for the moment while another process running this
/// program faults in the same pages: what it did collapse stays, and the next try takes the rest.
bool Collapse(void* at, std::size_t bytes) {
    for (int tries = 0; tries < 10; ++tries) {
        if (madvise(at, bytes, MADV_COLLAPSE) == 0) return true;
        if (errno != EAGAIN) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::size_t Move() {
    const Code code = CodeSegment();
    const std::uintptr_t from = Up(code.begin);
    std::uintptr_t to = Down(code.end);
    // Pages at the end that are mostly padding would hold memory for little code: they stay as
    // they are.
    const std::uintptr_t text = TextEnd(code.bias);
    while (text != 0 && to > from && text < to - HugePages::kSize + HugePages::kSize / 4) to -= HugePages::kSize;
    if (to <= from) return 0;
    void* at = reinterpret_cast<void*>(from);
    if (madvise(at, to - from, MADV_HUGEPAGE) != 0 || !Collapse(at, to - from)) {
        Log::Info("[host] the code was not moved onto huge pages: {}", std::strerror(errno));
        return 0;
    }
    return to - from;
}

}  // namespace

std::size_t HugePages::MoveCode() {
    static const std::size_t moved = Move();
    return moved;
}

#else

std::size_t HugePages::MoveCode() { return 0; }

#endif

}  // namespace engine
