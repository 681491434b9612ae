#pragma once
// The save-file store: object graphs (Data) stored under a name in one folder, with exists,
// delete, copy, move and list. Every write is atomic and sealed with a checksum, so a stored
// name holds either a whole graph or nothing new; a file that fails its check reads as an
// IoError (EBADMSG), the same as a file the disk cannot give back.
//
// Delete, copy and move of a missing source do nothing; copy and move onto a name that exists
// fail with an IoError (EEXIST), so callers delete the target first. Every failure of the file
// system surfaces as an IoError carrying the system's error number.

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/storage/file_system.h"

namespace engine {

struct StoredFile {
    std::string name;
};

class SaveFiles {
public:
    SaveFiles(FileSystem& fs, std::string folder);
    /// The data folder, on the disk.
    static SaveFiles& Default();

    bool Exists(const std::string& name);
    void Delete(const std::string& name);
    void Copy(const std::string& from, const std::string& to);
    void Move(const std::string& from, const std::string& to);
    std::vector<StoredFile> List();

    void Store(const std::string& name, const Data& graph);
    /// The stored graph; `fallback` when the name holds nothing.
    Data Load(const std::string& name, const Data& fallback = {});
    /// The stored graph as JSON text; "" when the name holds nothing.
    std::string ReadText(const std::string& name);

    const std::string& Folder() const { return folder_; }
    FileSystem& Files() { return fs_; }

private:
    std::string PathOf(const std::string& name) const;
    std::string ReadChecked(const std::string& name);

    FileSystem& fs_;
    std::string folder_;
};

}  // namespace engine
