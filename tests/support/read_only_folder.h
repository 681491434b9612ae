#pragma once
// Makes a test's folder read-only for the game, root included. A plain user's folder loses its
// write permissions. Permissions are no bar to root, so root bind-mounts the folder on itself
// read-only. Where root may not mount (a container without that right), the folder and its files
// lose every write permission and the game reads them as an unprivileged user; where root may not
// change its user either, the game mounts the folder read-only in mounts of its own (a user and
// mount namespace). Either way the process that plays must first call BecomeReader.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

/// Who reads a folder made read-only by permissions as root: nobody.
constexpr uid_t kReader = 65534;

namespace detail {
/// How the folder was made read-only, when the playing process has its part to do.
enum class Reader { Anyone, Unprivileged, OwnMounts };
struct ReadOnly {
    Reader reader = Reader::Anyone;
    std::filesystem::path folder;
};
inline ReadOnly& State() {
    static ReadOnly state;
    return state;
}

inline void SetWritable(const std::filesystem::path& folder, bool writable) {
    namespace fs = std::filesystem;
    const auto dir = static_cast<fs::perms>(writable ? 0755 : 0555),
               file = static_cast<fs::perms>(writable ? 0644 : 0444);
    for (const auto& e : fs::recursive_directory_iterator(folder))
        fs::permissions(e.path(), e.is_directory() ? dir : file);
    fs::permissions(folder, dir);
}
inline bool MountReadOnly(const std::filesystem::path& folder) {
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
    ::umount(folder.c_str());
    return false;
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
/// Whether `f` succeeds in a child, which goes at once.
template <class F>
bool SucceedsInChild(F f) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(f() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace detail

/// Why a test that needs a read-only folder skips, when MakeReadOnly is false.
inline constexpr char kCannotMakeReadOnly[] =
    "this machine cannot make a read-only folder (root that may neither mount, change user nor make mounts of its "
    "own)";

/// False when this machine can do none of it (root that may neither mount, nor change its user,
/// nor make mounts of its own).
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    detail::ReadOnly& state = detail::State();
    state = {};
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    if (detail::MountReadOnly(folder)) return true;
    if (detail::SucceedsInChild(detail::DropToReader)) {
        detail::SetWritable(folder, false);
        state = {detail::Reader::Unprivileged, folder};
        return true;
    }
    if (detail::SucceedsInChild([&] { return detail::MountReadOnlyInOwnMounts(folder); })) {
        state = {detail::Reader::OwnMounts, folder};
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
        case detail::Reader::Anyone:
            break;
    }
    return true;
}

/// Undoes MakeReadOnly.
inline void MakeWritable(const std::filesystem::path& folder) {
    detail::ReadOnly& state = detail::State();
    switch (state.reader) {
        case detail::Reader::Unprivileged:
            detail::SetWritable(folder, true);
            break;
        case detail::Reader::OwnMounts:
            break;  // the mount went with the process that made it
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
