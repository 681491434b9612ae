/*
 * Holds each file as one entry in an ordered map from full path to bytes, so a folder exists only
 * as a prefix of paths and never has to be made first. Reading or renaming a path that has no
 * entry throws engine::IoError, while removing one does nothing. Targets put their input in with
 * Write, run the code under test over it, then look at Files().
 */
#pragma once
// What the fuzz targets share: a file system in memory (fast, and nothing touches the disk), the
// input as text, and a check that fails loudly.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_system.h"

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Stops the run with a message; the fuzzer keeps the input that did it.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

class MemoryFileSystem final : public engine::FileSystem {
public:
    bool Exists(const std::string& path) override { return files_.count(path) != 0; }
    std::string Read(const std::string& path) override {
        auto it = files_.find(path);
        if (it == files_.end()) throw engine::IoError(ENOENT, "no such file: " + path);
        return it->second;
    }
    void Write(const std::string& path, std::string_view bytes) override { files_[path] = std::string(bytes); }
    void Rename(const std::string& from, const std::string& to) override {
        // Read runs first, as C++17 evaluates the right side of an assignment before the left, so
        // a missing source throws before `to` gets an entry.
        files_[to] = Read(from);
        files_.erase(from);
    }
    void Remove(const std::string& path) override { files_.erase(path); }
    std::vector<std::string> List(const std::string& folder) override {
        std::vector<std::string> names;
        // The slash keeps `database/x` out of a listing of `data`. A second slash after the prefix
        // rules out deeper files: `data/a` gives `a`, `data/old/a` is left out.
        const std::string prefix = folder + "/";
        for (const auto& [path, bytes] : files_)
            if (path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos)
                names.push_back(path.substr(prefix.size()));
        return names;
    }
    // A write is in the map as soon as it returns, so there is nothing to flush.
    void SyncFolder(const std::string&) override {}
    void MakeFolders(const std::string&) override {}

    const std::map<std::string, std::string>& Files() const { return files_; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace fuzz
