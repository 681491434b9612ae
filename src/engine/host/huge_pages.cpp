#include "engine/host/huge_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#endif
#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace engine {

namespace {
constexpr std::string_view kHeapTunable = "glibc.malloc.hugetlb";
}  // namespace

std::string HugePages::HeapTunables(const char* current) {
    const std::string_view now = current ? current : "";
    // Colon-separated name=value pairs: a value of its own, whatever it is, stands.
    for (std::size_t at = 0; at <= now.size();) {
        const std::size_t end = std::min(now.find(':', at), now.size());
        const std::string_view pair = now.substr(at, end - at);
        if (pair.substr(0, pair.find('=')) == kHeapTunable) return {};
        at = end + 1;
    }
    std::string value(now);
    if (!value.empty()) value += ':';
    return value.append(kHeapTunable).append("=1");
}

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

/// The kernel lends huge pages to memory that asks for them ("madvise") or to all ("always").
bool LendsOnRequest() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

/// glibc reads the heap's tunable from 2.35 on, and only its own allocator has a heap to place.
bool AllocatorTakesHeapAdvice() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
#if defined(__GLIBC__)
    int major = 0, minor = 0;
    return std::sscanf(gnu_get_libc_version(), "%d.%d", &major, &minor) == 2 &&
           (major > 2 || (major == 2 && minor >= 35));
#else
    return false;
#endif
}

}  // namespace

std::size_t HugePages::MoveCode() {
    static const std::size_t moved = Move();
    return moved;
}

void HugePages::PlaceHeap(char** argv) {
    const char* current = std::getenv("GLIBC_TUNABLES");
    const std::string wanted = HeapTunables(current);
    if (wanted.empty() || !AllocatorTakesHeapAdvice() || !LendsOnRequest()) return;
    const std::string before = current ? current : "";
    if (setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not started again: go on as started, the environment as it was.
    if (current)
        setenv("GLIBC_TUNABLES", before.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

#else

std::size_t HugePages::MoveCode() { return 0; }
void HugePages::PlaceHeap(char**) {}

#endif

}  // namespace engine
