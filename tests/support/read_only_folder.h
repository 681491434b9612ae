#pragma once
// Makes a test's folder read-only for the game, root included. A plain user's folder loses its
// write permissions. Permissions are no bar to root, so root bind-mounts the folder on itself
// read-only; where root may not mount (a container without that right), the folder and its files
// lose every write permission and the game reads them as an unprivileged user instead, which the
// process that plays must become first (BecomeReader).

#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace test_support {

/// Who reads a folder made read-only by permissions as root: nobody.
constexpr uid_t kReader = 65534;

namespace detail {
inline bool& ReadByUser() {
    static bool byUser = false;
    return byUser;
}
inline void SetWritable(const std::filesystem::path& folder, bool writable) {
    namespace fs = std::filesystem;
    const auto dir = static_cast<fs::perms>(writable ? 0755 : 0555),
               file = static_cast<fs::perms>(writable ? 0644 : 0444);
    for (const auto& e : fs::recursive_directory_iterator(folder))
        fs::permissions(e.path(), e.is_directory() ? dir : file);
    fs::permissions(folder, dir);
}
inline bool DropToReader() { return ::setgroups(0, nullptr) == 0 && ::setgid(kReader) == 0 && ::setuid(kReader) == 0; }
/// Whether this process may become the reader: tried in a child, which goes at once.
inline bool CanBecomeReader() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(DropToReader() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace detail

/// False when this machine can do neither (root that may not mount nor change its user).
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
        ::umount(folder.c_str());
    }
    if (!detail::CanBecomeReader()) return false;
    detail::SetWritable(folder, false);
    detail::ReadByUser() = true;
    return true;
}

/// In the process that is to find the folder read-only (a child, or a death test's statement):
/// becomes the unprivileged reader where the folder was made read-only by permissions as root.
/// False when it could not.
inline bool BecomeReader() { return !detail::ReadByUser() || detail::DropToReader(); }

/// Undoes MakeReadOnly.
inline void MakeWritable(const std::filesystem::path& folder) {
    if (detail::ReadByUser()) {
        detail::SetWritable(folder, true);
        detail::ReadByUser() = false;
    } else if (::geteuid() != 0) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    } else {
        ::umount(folder.c_str());
    }
}

}  // namespace test_support
