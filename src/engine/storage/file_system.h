#pragma once
// The file operations that player files are built from, behind one small interface so that
// tests can make each of them fail: an I/O error, a full disk, a write that stops part-way, or
// the process dying in the middle. DiskFileSystem is the real one.
//
// Files are replaced atomically (WriteAtomically: write a temporary beside the target, rename it
// over the target), so a reader, or a process started after this one was killed, sees either the
// old bytes or the new ones. The real file system flushes each written file and folder to the disk
// on a thread of its own, in order, and lets go of replaced and removed files there too, so that
// the game never waits on the disk; a normal exit waits for that thread. Against a power cut in the moment between a
// rename and its flush, the journal of the usual Linux file systems writes a replaced file's data before the rename.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A failed file operation, with the system's error number (errno).
class IoError : public std::runtime_error {
public:
    IoError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    /// No space left, or over the quota.
    bool IsDiskFull() const;

private:
    int code_;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    /// The whole file; a missing or unreadable file is an IoError.
    virtual std::string Read(const std::string& path) = 0;
    /// Creates or truncates `path` and writes `bytes`; they are flushed to the disk soon after.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` with `from` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file; a missing one is no error.
    virtual void Remove(const std::string& path) = 0;
    /// The names (not paths) of the plain files in `folder`; none when it is missing.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// Makes a rename in `folder` durable, soon after.
    virtual void SyncFolder(const std::string& folder) = 0;
    virtual void MakeFolders(const std::string& folder) = 0;
};

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    std::string Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void SyncFolder(const std::string& folder) override;
    void MakeFolders(const std::string& folder) override;

    /// The process-wide instance.
    static DiskFileSystem& Instance();
};

/// The folder part of a path ("." when there is none).
std::string FolderOf(const std::string& path);
/// The temporary that WriteAtomically writes `path` through. It starts with a dot, so that
/// listings of stored files skip it.
std::string TemporaryFor(const std::string& path);
/// Write the temporary, rename it over `path`, sync the folder. On failure the temporary is removed (as far as the
/// file system lets it) and the target keeps its old content.
void WriteAtomically(FileSystem& fs, const std::string& path, std::string_view bytes);

/// Where player files live: `--data-dir`, else $XDG_DATA_HOME/trickdoor, else
/// ~/.local/share/trickdoor.
class DataFolder {
public:
    static void Set(std::string folder);
    static const std::string& Get();
    static std::string Path(std::string_view name);
};

}  // namespace engine
