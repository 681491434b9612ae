#include "engine/storage/file_system.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/log.h"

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

/// The disk's slow work, done on a thread of its own one job after another in the order handed
/// over: flushing written files and folders, and letting go of files that a rename replaced or
/// that were removed (the last close of one frees its blocks, which may wait on the disk too). A
/// flush waits on the disk, tens of milliseconds and on a busy one hundreds, so the caller only
/// writes and renames, which the kernel makes visible at once and keeps should the process be
/// killed; it is a power cut that the flush guards against. A normal exit waits for every job.
class DiskWorker {
public:
    enum class Job { FlushFile, FlushFolder, Release };

    static DiskWorker& Instance() {
        static DiskWorker worker;
        return worker;
    }

    /// Takes `fd`, the caller's own descriptor: it is flushed unless only released, then closed.
    void Add(Job job, int fd, std::string path) {
        std::unique_lock l(mutex_);
        // A folder already waiting is flushed after this rename too.
        if (job == Job::FlushFolder)
            for (const Pending& p : queue_)
                if (p.job == job && p.path == path) {
                    l.unlock();
                    ::close(fd);
                    return;
                }
        // A disk that cannot keep up holds the writer back, rather than the descriptors piling up.
        room_.wait(l, [this] { return queue_.size() < kMostWaiting; });
        queue_.push_back({job, fd, std::move(path)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    /// What could not be flushed since the last call.
    std::vector<std::string> TakeFailures() {
        std::lock_guard l(mutex_);
        return std::exchange(failures_, {});
    }

    DiskWorker(const DiskWorker&) = delete;
    DiskWorker& operator=(const DiskWorker&) = delete;
    ~DiskWorker() {
        {
            std::lock_guard l(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    DiskWorker() = default;

    struct Pending {
        Job job;
        int fd;
        std::string path;
    };
    static constexpr std::size_t kMostWaiting = 64;

    void Run() {
        for (;;) {
            Pending next;
            {
                std::unique_lock l(mutex_);
                wake_.wait(l, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            room_.notify_one();
            std::string failure = Do(next);
            if (!failure.empty()) {
                std::lock_guard l(mutex_);
                failures_.push_back(std::move(failure));
            }
        }
    }

    static std::string Do(const Pending& p) {
        std::string failure;
        if (p.job != Job::Release && !Replaced(p) && ::fsync(p.fd) != 0 &&
            !(p.job == Job::FlushFolder && errno == EINVAL))
            failure = fmt::format("cannot flush {}\"{}\": {}", p.job == Job::FlushFolder ? "folder " : "", p.path,
                                  std::strerror(errno));
        ::close(p.fd);
        return failure;
    }

    /// A file replaced or removed before its turn holds nothing anyone will read again.
    static bool Replaced(const Pending& p) {
        struct stat st{};
        return p.job == Job::FlushFile && ::fstat(p.fd, &st) == 0 && st.st_nlink == 0;
    }

    std::mutex mutex_;
    std::condition_variable wake_, room_;
    std::deque<Pending> queue_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;
};

/// Hands a duplicate of `fd` to the disk worker to flush, and logs what it could not flush before.
void FlushLater(int fd, const std::string& path, DiskWorker::Job job) {
    for (const auto& failure : DiskWorker::Instance().TakeFailures()) Log::Error("[storage] " + failure);
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) Fail(errno, job == DiskWorker::Job::FlushFolder ? "cannot flush folder" : "cannot flush", path);
    DiskWorker::Instance().Add(job, copy, path);
}

/// Opens the file at `path`, if there is one, so that the disk worker and not the caller closes
/// it last once it is replaced or removed.
int Hold(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); }
void Release(int held, const std::string& path) {
    if (held >= 0) DiskWorker::Instance().Add(DiskWorker::Job::Release, held, path);
}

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
    FlushLater(fd.Get(), path, DiskWorker::Job::FlushFile);
    if (fd.Close() != 0) Fail(errno, "cannot close", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    int held = Hold(to);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int code = errno;
        if (held >= 0) ::close(held);
        Fail(code, "cannot rename to \"" + to + "\"", from);
    }
    Release(held, to);
}

void DiskFileSystem::Remove(const std::string& path) {
    int held = Hold(path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        int code = errno;
        if (held >= 0) ::close(held);
        Fail(code, "cannot remove", path);
    }
    Release(held, path);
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
    FlushLater(fd.Get(), folder, DiskWorker::Job::FlushFolder);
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
