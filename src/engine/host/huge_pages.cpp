#include "engine/host/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#endif

namespace engine {

#if defined(__linux__)
namespace {

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;  // Linux 6.1; older headers lack the name
#endif

struct Span {
    std::uintptr_t begin = 0, end = 0;
};

/// The program's executable segment, as loaded. The first object the loader reports is the
/// program itself.
Span CodeSegment() {
    Span code;
    auto first = [](dl_phdr_info* info, std::size_t, void* out) -> int {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& p = info->dlpi_phdr[i];
            if (p.p_type != PT_LOAD || !(p.p_flags & PF_X)) continue;
            auto& span = *static_cast<Span*>(out);
            span.begin = info->dlpi_addr + p.p_vaddr;
            span.end = span.begin + p.p_memsz;
            break;
        }
        return 1;
    };
    dl_iterate_phdr(first, &code);
    return code;
}

std::size_t Move() {
    const Span code = CodeSegment();
    const std::uintptr_t from = (code.begin + HugePages::kSize - 1) & ~(HugePages::kSize - 1);
    const std::uintptr_t to = code.end & ~(HugePages::kSize - 1);
    if (to <= from) return 0;
    // Collapsing copies the code onto huge pages now, rather than whenever the kernel's
    // background scan comes by; the advice keeps them so.
    void* at = reinterpret_cast<void*>(from);
    if (madvise(at, to - from, MADV_HUGEPAGE) != 0 || madvise(at, to - from, MADV_COLLAPSE) != 0) {
        Log::Info("[host] the code stays on small pages: {}", std::strerror(errno));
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
