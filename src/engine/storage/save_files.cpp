/*
 * Turns a plain name into a path inside one folder and runs each operation on it through the
 * injected FileSystem. Storing goes from graph to JSON to sealed bytes to an atomic write; loading
 * takes the same steps backwards and checks the seal before it parses. A bad name fails before the
 * disk is touched, and no file content is cached between calls.
 */
#include "engine/storage/save_files.h"

#include <cerrno>

#include "engine/storage/sealed.h"

namespace engine {

SaveFiles::SaveFiles(FileSystem& fs, std::string folder) : fs_(fs), folder_(std::move(folder)) {}

// Follows DataFolder: a changed folder gets a new store. References handed out earlier keep
// working, since a growing vector moves the pointers and not the stores.
SaveFiles& SaveFiles::Default() {
    static SaveFiles* files = nullptr;
    static std::string folder;
    if (!files || folder != DataFolder::Get()) {
        folder = DataFolder::Get();
        static std::vector<std::unique_ptr<SaveFiles>> kept;  // earlier folders stay valid
        kept.push_back(std::make_unique<SaveFiles>(DiskFileSystem::Instance(), folder));
        files = kept.back().get();
    }
    return *files;
}

// Refusing a leading dot covers ".." as well as the temporaries of WriteAtomically, which List
// hides too.
std::string SaveFiles::PathOf(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.')
        throw IoError(EINVAL, "not a stored file name: \"" + name + "\"");
    return folder_ + "/" + name;
}

bool SaveFiles::Exists(const std::string& name) { return fs_.Exists(PathOf(name)); }

void SaveFiles::Delete(const std::string& name) {
    std::string path = PathOf(name);
    if (fs_.Exists(path)) fs_.Remove(path);
}

void SaveFiles::Copy(const std::string& from, const std::string& to) {
    std::string source = PathOf(from), target = PathOf(to);
    if (!fs_.Exists(source)) return;
    if (fs_.Exists(target)) throw IoError(EEXIST, "cannot copy onto \"" + to + "\": it exists");
    std::string bytes = fs_.Read(source);
    fs_.MakeFolders(folder_);
    WriteAtomically(fs_, target, bytes);
}

void SaveFiles::Move(const std::string& from, const std::string& to) {
    std::string source = PathOf(from), target = PathOf(to);
    // The source is checked first, so a missing one is a no-op even when the target exists.
    if (!fs_.Exists(source)) return;
    if (fs_.Exists(target)) throw IoError(EEXIST, "cannot move onto \"" + to + "\": it exists");
    fs_.Rename(source, target);
    fs_.SyncFolder(folder_);
}

std::vector<StoredFile> SaveFiles::List() {
    std::vector<StoredFile> files;
    for (auto& name : fs_.List(folder_))
        if (!name.empty() && name[0] != '.') files.push_back({name});
    return files;
}

void SaveFiles::Store(const std::string& name, const Data& graph) {
    std::string path = PathOf(name);
    fs_.MakeFolders(folder_);
    WriteAtomically(fs_, path, Seal(graph.ToJson()));
}

std::string SaveFiles::ReadChecked(const std::string& name) {
    std::string bytes = fs_.Read(PathOf(name));
    auto payload = Unseal(bytes);
    if (!payload) throw IoError(EBADMSG, "stored file \"" + name + "\" is damaged");
    return *payload;
}

Data SaveFiles::Load(const std::string& name, const Data& fallback) {
    if (!Exists(name)) return fallback;
    std::string payload = ReadChecked(name);
    try {
        return ParseJson(payload, name);
    } catch (const ContentError& e) {
        // The seal matched but the text did not parse; callers still have only IoError to catch
        // for damage.
        throw IoError(EBADMSG, std::string("stored file cannot be decoded: ") + e.what());
    }
}

std::string SaveFiles::ReadText(const std::string& name) {
    if (!Exists(name)) return "";
    return ReadChecked(name);
}

}  // namespace engine
