/*
 * Turns content addresses into files under one root folder and reads them. An address is first
 * cleaned by Normalize, which works on the text alone, and the root is joined on only where the
 * disk is asked. The root is shared by the whole process and has no lock, so SetRoot must not run
 * while another thread resolves or reads an address.
 */
#include "engine/content/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/data.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& RootSlot() {
    static std::string root = "content";
    return root;
}
}  // namespace

void Content::SetRoot(const std::string& folder) { RootSlot() = folder; }
const std::string& Content::Root() { return RootSlot(); }

std::string Content::Normalize(std::string_view address) {
    std::string a(address);
    for (auto& ch : a)
        if (ch == '\\') ch = '/';
    if (!a.empty() && a[0] == '/')
        throw ContentError("\"" + a + "\" is an absolute path; addresses are relative to the content folder");
    // Kept as a stack of folder names: "a/./b//../c" pushes a and b, drops b at "..", and comes
    // out as "a/c".
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` admits a start at the very end, as after the slash of "a/", where substr gives an empty
    // part that is skipped.
    while (start <= a.size()) {
        auto slash = a.find('/', start);
        std::string part = a.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            if (parts.empty()) throw ContentError("\"" + std::string(address) + "\" climbs out of the content folder");
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string out;
    for (auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

std::string Content::PathOf(std::string_view address) { return (fs::path(Root()) / Normalize(address)).string(); }

bool Content::Exists(std::string_view address) {
    std::error_code ec;
    // The error_code form turns a disk error into false; a bad address still throws from
    // Normalize.
    return fs::is_regular_file(PathOf(address), ec);
}

std::optional<std::string> Content::FindFile(std::string_view address, std::string_view extension) {
    std::string a = Normalize(address);
    std::error_code ec;
    // The result is the address with whatever was added to match, so different spellings of one
    // file give callers the same key.
    if (fs::is_regular_file(fs::path(Root()) / a, ec)) return a;
    if (fs::is_regular_file(fs::path(Root()) / (a + std::string(extension)), ec)) return a + std::string(extension);
    if (fs::is_directory(fs::path(Root()) / a, ec)) {
        std::string own = a + "/" + fs::path(a).filename().string() + std::string(extension);
        if (fs::is_regular_file(fs::path(Root()) / own, ec)) return own;
    }
    return std::nullopt;
}

std::string Content::ResolveRelative(std::string_view fromFile, std::string_view relative) {
    std::string folder = fs::path(std::string(fromFile)).parent_path().generic_string();
    if (!folder.empty()) {
        // From "levels/a.yaml", "../cloud.svg" becomes "cloud.svg". If nothing is there, the last
        // line normalizes "../cloud.svg" alone, which throws because it climbs out.
        std::string near = Normalize(folder + "/" + std::string(relative));
        std::error_code ec;
        if (fs::exists(fs::path(Root()) / near, ec) || FindFile(near)) return near;
    }
    return Normalize(relative);
}

std::string Content::Read(std::string_view address) {
    std::string path = PathOf(address);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError("no content file \"" + std::string(address) + "\" (looked in " + Root() + ")");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace engine
