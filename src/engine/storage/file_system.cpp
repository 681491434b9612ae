#include "engine/storage/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {

namespace {

[[noreturn]] void Fail(int code, std::string_view what, const std::string& path) {
    throw IoError(code, fmt::format("{} \"{}\": {}", what, path, std::strerror(code)));
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    /// Closes now, so that a failing close is seen.
    int Close() {
        int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

}  // namespace

bool IoError::IsDiskFull() const { return code_ == ENOSPC || code_ == EDQUOT; }

bool DiskFileSystem::Exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string DiskFileSystem::Read(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) Fail(errno, "cannot open", path);
    std::string out;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot read", path);
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail(errno, "cannot create", path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot write", path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) Fail(errno, "cannot flush", path);
    if (fd.Close() != 0) Fail(errno, "cannot close", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(errno, "cannot rename to \"" + to + "\"", from);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot remove", path);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) return names;
        Fail(ec.value(), "cannot list", folder);
    }
    for (const auto& entry : it) {
        std::error_code fileEc;
        if (entry.is_regular_file(fileEc)) names.push_back(entry.path().filename().string());
    }
    return names;
}

void DiskFileSystem::SyncFolder(const std::string& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) Fail(errno, "cannot open folder", folder);
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) Fail(errno, "cannot flush folder", folder);
}

void DiskFileSystem::MakeFolders(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Fail(ec.value(), "cannot create folder", folder);
}

DiskFileSystem& DiskFileSystem::Instance() {
    static DiskFileSystem fs;
    return fs;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string TemporaryFor(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".tmp";
}

void WriteAtomically(FileSystem& fs, const std::string& path, std::string_view bytes) {
    std::string temporary = TemporaryFor(path);
    try {
        fs.Write(temporary, bytes);
        fs.Rename(temporary, path);
    } catch (const IoError&) {
        try {
            fs.Remove(temporary);
        } catch (const IoError&) {
            // A temporary that cannot be removed is harmless: nothing reads it, the next write
            // truncates it.
        }
        throw;
    }
    fs.SyncFolder(FolderOf(path));
}

namespace {
std::mutex folderLock;
std::string& FolderSlot() {
    static std::string folder;
    return folder;
}
}  // namespace

void DataFolder::Set(std::string folder) {
    std::lock_guard lock(folderLock);
    FolderSlot() = std::move(folder);
}

const std::string& DataFolder::Get() {
    std::lock_guard lock(folderLock);
    std::string& folder = FolderSlot();
    if (folder.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            folder = std::string(xdg) + "/trickdoor";
        else if (const char* home = std::getenv("HOME"); home && *home)
            folder = std::string(home) + "/.local/share/trickdoor";
        else
            folder = "trickdoor-data";
    }
    return folder;
}

std::string DataFolder::Path(std::string_view name) { return Get() + "/" + std::string(name); }

}  // namespace engine
