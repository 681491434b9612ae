#pragma once
// A file system that fails one chosen operation: an I/O error, a full disk, a write that stops
// half-way, or the death of the process (after which every operation "dies" too, since nothing
// of the process runs any more). Operations are counted from 1 in the order they are made.

#include <cerrno>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/storage/file_system.h"

namespace testing_support {

enum class Fault { IoError, DiskFull, PartialWrite, ProcessDeath };

inline const char* FaultName(Fault f) {
    switch (f) {
        case Fault::IoError:
            return "I/O error";
        case Fault::DiskFull:
            return "full disk";
        case Fault::PartialWrite:
            return "partial write";
        case Fault::ProcessDeath:
            return "process death";
    }
    return "?";
}

/// Thrown when the process "dies": no game code catches it, as none would run.
struct ProcessDied {};

class FaultyFileSystem final : public engine::FileSystem {
public:
    FaultyFileSystem(int failAt, Fault fault) : failAt_(failAt), fault_(fault) {}
    int Count() const { return count_; }
    bool Fired() const { return fired_; }

    bool Exists(const std::string& path) override {
        if (dead_) throw ProcessDied{};
        return disk_.Exists(path);
    }
    std::string Read(const std::string& path) override {
        Step(false, path, {});
        return disk_.Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        Step(true, path, bytes);
        disk_.Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step(false, from, {});
        disk_.Rename(from, to);
    }
    void Remove(const std::string& path) override {
        Step(false, path, {});
        disk_.Remove(path);
    }
    std::vector<std::string> List(const std::string& folder) override {
        Step(false, folder, {});
        return disk_.List(folder);
    }
    void SyncFolder(const std::string& folder) override {
        Step(false, folder, {});
        disk_.SyncFolder(folder);
    }
    void MakeFolders(const std::string& folder) override {
        if (dead_) throw ProcessDied{};
        disk_.MakeFolders(folder);
    }

private:
    void Step(bool writing, const std::string& path, std::string_view bytes) {
        if (dead_) throw ProcessDied{};
        if (++count_ != failAt_) return;
        fired_ = true;
        switch (fault_) {
            case Fault::IoError:
                throw engine::IoError(EIO, "injected I/O error on " + path);
            case Fault::DiskFull:
                throw engine::IoError(ENOSPC, "injected full disk on " + path);
            case Fault::PartialWrite:
                if (writing) disk_.Write(path, bytes.substr(0, bytes.size() / 2));
                throw engine::IoError(writing ? ENOSPC : EIO, "injected partial write on " + path);
            case Fault::ProcessDeath:
                if (writing) disk_.Write(path, bytes.substr(0, bytes.size() / 2));
                dead_ = true;
                throw ProcessDied{};
        }
    }

    engine::DiskFileSystem disk_;
    int failAt_;
    Fault fault_;
    int count_ = 0;
    bool fired_ = false;
    bool dead_ = false;
};

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() / ("trickdoor-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    /// Replaces this folder's content with a copy of `other`'s.
    void CopyFrom(const TempFolder& other) const {
        std::filesystem::remove_all(path_);
        std::filesystem::copy(other.path_, path_, std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
