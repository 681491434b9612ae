#pragma once
// Makes a test's folder read-only for the game, root included. A plain user's folder loses its
// write permissions. Permissions are no bar to root, so root bind-mounts the folder on itself
// read-only. Where root may not mount (a container without that right), the folder and its files
// are marked immutable, which binds root too. Where the file system or root's rights do not allow
// that, the folder and its files lose every write permission and the game reads them as an
// unprivileged user; where root may not change its user either, the game mounts the folder
// read-only in mounts of its own (a user and mount namespace). Where even that is barred, the
// process that plays is filtered so that every call that would write a file fails as on a
// read-only file system: its whole file system, the folder among it, is read-only to it. In the
// last three ways the process that plays must first call BecomeReader.

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace test_support {

/// Who reads a folder made read-only by permissions as root: nobody.
constexpr uid_t kReader = 65534;

namespace detail {
/// How the folder was made read-only: for anyone (by permissions or a mount), immutable, or in a
/// way the playing process has its part in.
enum class Reader { Anyone, Immutable, Unprivileged, OwnMounts, Filtered };
struct ReadOnly {
    Reader reader = Reader::Anyone;
    std::filesystem::path folder;
};
inline ReadOnly& State() {
    static ReadOnly state;
    return state;
}

/// Calls `f` with every entry under `folder`, then with `folder` itself; true when every call was.
template <class F>
bool EachEntryAndFolder(const std::filesystem::path& folder, F f) {
    bool all = true;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) all = f(e) && all;
    return f(std::filesystem::directory_entry(folder)) && all;
}
inline void SetWritable(const std::filesystem::path& folder, bool writable) {
    namespace fs = std::filesystem;
    const auto dir = static_cast<fs::perms>(writable ? 0755 : 0555),
               file = static_cast<fs::perms>(writable ? 0644 : 0444);
    EachEntryAndFolder(folder, [&](const fs::directory_entry& e) {
        fs::permissions(e.path(), e.is_directory() ? dir : file);
        return true;
    });
}
inline bool MountReadOnly(const std::filesystem::path& folder) {
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
    ::umount(folder.c_str());
    return false;
}
/// Sets or clears the immutable flag of one file or folder (not a link). False when the file
/// system has no such flag or the caller may not change it.
inline bool SetImmutable(const std::filesystem::path& path, bool immutable) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    return ::close(fd) == 0 && set;
}
/// The folder and everything in it immutable, or, where that fails, none of it.
inline bool MakeImmutable(const std::filesystem::path& folder, bool immutable) {
    const bool all = EachEntryAndFolder(folder, [&](const std::filesystem::directory_entry& e) {
        return e.is_symlink() || SetImmutable(e.path(), immutable);
    });
    if (immutable && !all) MakeImmutable(folder, false);
    return all;
}
inline bool DropToReader() { return ::setgroups(0, nullptr) == 0 && ::setgid(kReader) == 0 && ::setuid(kReader) == 0; }
inline bool WriteFile(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}
/// Enters a user namespace that maps this process's own user and group, and a mount namespace
/// of its own in it, whose mounts it may change; then mounts `folder` read-only there. Single
/// threaded processes only (a child before it starts its program).
inline bool MountReadOnlyInOwnMounts(const std::filesystem::path& folder) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           WriteFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1") &&
           MountReadOnly(folder);
}
/// From now on, in this process and what it starts, every call that would write, make, rename or
/// remove a file fails with EROFS, and asking whether a file may be written says no. Linux on
/// x86-64; false elsewhere, or where the kernel filters no calls.
inline bool FilterWrites() {
#if defined(__x86_64__)
    constexpr std::uint32_t kWrites = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);
    constexpr std::uint32_t kErofs = SECCOMP_RET_ERRNO | (EROFS & SECCOMP_RET_DATA);
    auto load = [](std::uint32_t offset) { return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset); };
    auto arg = [](int n) { return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * n); };
    auto is = [](std::uint32_t nr, std::uint8_t skip) {
        return sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, skip);
    };
    auto answer = [](std::uint32_t what) { return sock_filter BPF_STMT(BPF_RET | BPF_K, what); };
    // A call that writes by its flags or its mode: `flags` the argument, `bits` what writes; the
    // number stays loaded for the next test unless the call matched.
    auto writesBy = [&](std::uint32_t nr, int flags, std::uint32_t bits) {
        return std::vector<sock_filter>{is(nr, 4), load(arg(flags)), BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1),
                                        answer(kErofs), answer(SECCOMP_RET_ALLOW)};
    };
    std::vector<sock_filter> program{
        load(offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        answer(SECCOMP_RET_ALLOW),
        load(offsetof(seccomp_data, nr)),
    };
    for (auto [nr, flags, bits] : {std::tuple{SYS_open, 1, kWrites},
                                   {SYS_openat, 2, kWrites},
                                   {SYS_access, 1, std::uint32_t{W_OK}},
                                   {SYS_faccessat, 2, std::uint32_t{W_OK}},
                                   {SYS_faccessat2, 2, std::uint32_t{W_OK}}}) {
        auto part = writesBy(static_cast<std::uint32_t>(nr), flags, bits);
        program.insert(program.end(), part.begin(), part.end());
    }
    for (long nr :
         {SYS_creat, SYS_rename, SYS_renameat, SYS_renameat2, SYS_link, SYS_linkat, SYS_symlink, SYS_symlinkat,
          SYS_unlink, SYS_unlinkat, SYS_mkdir, SYS_mkdirat, SYS_rmdir, SYS_mknod, SYS_mknodat, SYS_truncate}) {
        program.push_back(is(static_cast<std::uint32_t>(nr), 1));
        program.push_back(answer(kErofs));
    }
    // How a newer open is asked lies behind a pointer: it is refused, and callers fall back.
    program.push_back(is(SYS_openat2, 1));
    program.push_back(answer(SECCOMP_RET_ERRNO | ENOSYS));
    program.push_back(answer(SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
}
/// Whether `f` succeeds in a child, which goes at once.
template <class F>
bool SucceedsInChild(F f) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(f() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace detail

/// Why a test that needs a read-only folder fails, when MakeReadOnly is false: the behaviour it
/// checks would go unchecked, so it is not passed over.
inline constexpr char kCannotMakeReadOnly[] =
    "this machine cannot make a read-only folder (root that may neither mount, mark files immutable, change user, "
    "make mounts of its own nor filter its calls)";

/// False when this machine can do none of it (root that may neither mount, nor mark the folder's
/// files immutable, nor change its user, nor make mounts of its own, nor filter its own calls).
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    detail::ReadOnly& state = detail::State();
    state = {};
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    if (detail::MountReadOnly(folder)) return true;
    if (detail::MakeImmutable(folder, true)) {
        state = {detail::Reader::Immutable, folder};
        return true;
    }
    if (detail::SucceedsInChild(detail::DropToReader)) {
        detail::SetWritable(folder, false);
        state = {detail::Reader::Unprivileged, folder};
        return true;
    }
    if (detail::SucceedsInChild([&] { return detail::MountReadOnlyInOwnMounts(folder); })) {
        state = {detail::Reader::OwnMounts, folder};
        return true;
    }
    if (detail::SucceedsInChild(detail::FilterWrites)) {
        state = {detail::Reader::Filtered, folder};
        return true;
    }
    return false;
}

/// In the process that is to find the folder read-only (a child, or a death test's statement):
/// becomes the unprivileged reader, or mounts the folder read-only in mounts of its own, where
/// MakeReadOnly left that to it. False when it could not.
inline bool BecomeReader() {
    const detail::ReadOnly& state = detail::State();
    switch (state.reader) {
        case detail::Reader::Unprivileged:
            return detail::DropToReader();
        case detail::Reader::OwnMounts:
            return detail::MountReadOnlyInOwnMounts(state.folder);
        case detail::Reader::Filtered:
            return detail::FilterWrites();
        case detail::Reader::Anyone:
        case detail::Reader::Immutable:
            break;
    }
    return true;
}

/// Undoes MakeReadOnly.
inline void MakeWritable(const std::filesystem::path& folder) {
    detail::ReadOnly& state = detail::State();
    switch (state.reader) {
        case detail::Reader::Immutable:
            detail::MakeImmutable(folder, false);
            break;
        case detail::Reader::Unprivileged:
            detail::SetWritable(folder, true);
            break;
        case detail::Reader::OwnMounts:
        case detail::Reader::Filtered:
            break;  // the mount or the filter went with the process that made it
        case detail::Reader::Anyone:
            if (::geteuid() != 0)
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            else
                ::umount(folder.c_str());
            break;
    }
    state = {};
}

}  // namespace test_support
