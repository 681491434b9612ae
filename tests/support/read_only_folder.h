#pragma once
// Makes a test's folder read-only for the process and its children, root included: as root,
// permissions are no bar, so the folder is bind-mounted on itself read-only instead.

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

namespace test_support {

/// False when this machine cannot (root without the right to mount).
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

/// Undoes MakeReadOnly.
inline void MakeWritable(const std::filesystem::path& folder) {
    if (::geteuid() != 0)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    else
        ::umount(folder.c_str());
}

}  // namespace test_support
