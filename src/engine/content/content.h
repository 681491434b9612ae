#pragma once
// The content folder. Everything that is not code is addressed by a path relative to it
// ("levels/L_004", "art/props/cloud.svg"); an address never leaves it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Content {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();

    /// Cleans an address: forward slashes, no "." parts. An absolute address, or one that climbs
    /// out of the content folder, is a ContentError.
    static std::string Normalize(std::string_view address);
    /// `relative` as seen from the folder of `fromFile` (itself an address), if that names a file
    /// that exists, else as an address from the root.
    static std::string ResolveRelative(std::string_view fromFile, std::string_view relative);
    /// The file an address names: the address itself, with ".yaml", or for a folder the YAML
    /// file of the folder's own name ("levels/L_004" -> "levels/L_004/L_004.yaml").
    static std::optional<std::string> FindFile(std::string_view address, std::string_view extension = ".yaml");
    static std::string PathOf(std::string_view address);
    static bool Exists(std::string_view address);
    /// Reads a whole file by address; a missing one is a ContentError.
    static std::string Read(std::string_view address);
};

}  // namespace engine
