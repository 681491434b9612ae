/*
 * Turns the command line into checked Options and settles which folders the run uses. CLI11 fills
 * in the raw values; ParseOptions then tests them one after another, and the first fault ends the
 * parse with status 2 and one line of text. The data folder is made last, so a mistyped option
 * leaves no folder behind. HoldDataFolder comes after ParseOptions, since it opens the folder made
 * there.
 */
#include "app/options.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <system_error>

namespace app {
namespace fs = std::filesystem;
namespace {

/// A folder that exists (made if need be) and can be entered; or the reason it cannot be used.
std::string UsableDataDir(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The error of create_directories is passed over: what counts is whether a folder stands there
    // now.
    if (!fs::is_directory(dir, ec)) return "--data-dir " + dir + ": not a folder that can be made";
    // Only reading and entering are required. A folder without write permission passes, and
    // ParseOptions notes it as dataReadOnly.
    if (access(dir.c_str(), R_OK | X_OK) != 0) return "--data-dir " + dir + ": the folder cannot be read";
    return {};
}

bool IsUrl(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

std::string Oneline(std::string s) {
    // Error texts may span several lines, while the caller promises one: "a\nb\n" becomes "a b".
    std::replace(s.begin(), s.end(), '\n', ' ');
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
}  // namespace

const std::vector<std::string>& ScreenNames() {
    static const std::vector<std::string> names{"shop", "gift", "spin",          "bonus",     "challenge", "select",
                                                "map",  "lose", "shop-tutorial", "demo-shop", "world-time"};
    return names;
}

std::string DefaultDataDir() {
    // A variable set to an empty string counts as unset. With neither variable given, the folder
    // is relative to the working directory: ./.local/share/trickdoor.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "trickdoor").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "trickdoor").string();
}

std::string FindContentDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // Climbs from the program's own folder: for /a/b/trickdoor it tries /a/b, /a and then /.
    // Looking for content/scenes, not just content, passes over unrelated folders of that name.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content" / "scenes", ec)) return (dir / "content").string();
        // The root is its own parent, so without this test the climb would never end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

ParseResult ParseOptions(int argc, const char* const* argv, bool driver) {
    ParseResult r;
    Options& o = r.options;
    std::string program = driver ? "trickdoor-drive" : "trickdoor";
    CLI::App cli{driver ? "Trickdoor without a window, driven by JSON lines on standard input"
                        : "Trickdoor: a trick-puzzle game",
                 program};
    std::string size;
    cli.add_option("--data-dir", o.dataDir, "Folder of player files, settings, logs and reports");
    cli.add_option("--content-dir", o.contentDir, "Another copy of content/");
    cli.add_option("--config", o.config, "File or URL of the remote configuration (one flat JSON object)");
    cli.add_option("--lang", o.lang, "Two-letter language in place of the system's");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    cli.add_flag("--dev", o.dev, "Behave as a development build");
    cli.add_option("--level", o.level, "Play one level in the level harness");
    cli.add_option("--screen", o.screen, "With --dev: open a screen once the first level is up");
    if (driver) cli.add_option("--seed", o.seed, "Seed of the game's randomness");
    cli.add_option("link", o.link, "A deep link, such as trickdoor://open?12");

    auto fail = [&](const std::string& message) {
        r.exitCode = 2;
        r.message = program + ": " + Oneline(message);
        return r;
    };
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it must be caught first, or --help would end with
        // status 2.
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    // --seed is registered for the driver only, and CLI11 throws when asked to count an option it
    // does not know; the && keeps the window program from asking.
    o.seedGiven = driver && cli.count("--seed") > 0;
    o.driven = driver;

    if (!size.empty()) {
        std::smatch m;
        // The whole text must match, so "540x960px" is refused, and at most five digits a side
        // keep std::stoi within int.
        if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")))
            return fail("--size " + size + ": give it as WIDTHxHEIGHT, e.g. 540x960");
        o.width = std::stoi(m[1]);
        o.height = std::stoi(m[2]);
        if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
            return fail("--size " + size + ": each side must be from 64 to 8192 pixels");
    } else if (driver) {
        // Only the driver gets a default surface; the window program leaves 0x0 for its host to
        // deal with.
        o.width = 540;
        o.height = 960;
    }
    if (!o.lang.empty() && !std::regex_match(o.lang, std::regex("[A-Za-z]{2}")))
        return fail("--lang " + o.lang + ": give a two-letter language code, e.g. en");
    // std::tolower is undefined for negative char values, hence the unsigned char. "EN" becomes
    // "en".
    std::transform(o.lang.begin(), o.lang.end(), o.lang.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!o.screen.empty()) {
        if (!o.dev) return fail("--screen needs --dev");
        const auto& names = ScreenNames();
        if (std::find(names.begin(), names.end(), o.screen) == names.end()) {
            std::string list;
            for (auto& n : names) list += (list.empty() ? "" : ", ") + n;
            return fail("--screen " + o.screen + ": not a screen (screens: " + list + ")");
        }
    }
    if (!o.link.empty() && o.link.rfind("trickdoor://", 0) != 0)
        return fail("\"" + o.link + "\" is not a trickdoor:// link (for example trickdoor://open?12)");

    std::error_code ec;
    if (!o.contentDir.empty()) {
        if (!fs::is_directory(o.contentDir, ec)) return fail("--content-dir " + o.contentDir + ": no such folder");
    } else {
        o.contentDir = FindContentDir();
        if (o.contentDir.empty()) return fail("cannot find the content folder beside the program; give --content-dir");
    }
    // From here on the path no longer depends on the working directory: "../c" given in /g becomes
    // "/c".
    o.contentDir = fs::absolute(o.contentDir, ec).lexically_normal().string();
    // A URL is taken as it stands, without being fetched; only a file path is checked here.
    if (!o.config.empty() && !IsUrl(o.config) && !fs::is_regular_file(o.config, ec))
        return fail("--config " + o.config + ": no such file");
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (auto why = UsableDataDir(o.dataDir); !why.empty()) return fail(why);
    o.dataReadOnly = access(o.dataDir.c_str(), W_OK) != 0;
    return r;
}

std::string HoldDataFolder(const std::string& program, const std::string& dataDir) {
    // The folder itself is locked, not a file in it, so that a read-only folder is guarded too
    // and nothing is left behind. The lock goes with the process, however it ends.
    int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return program + ": --data-dir " + dataDir + ": the folder cannot be opened";
    // LOCK_NB makes a held lock fail at once instead of waiting for the other game to quit. The
    // lock belongs to this one opening of the folder, so a second call in the same process would
    // be refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return program + ": the data folder " + dataDir +
               " is in use by another running game; close that one or give another --data-dir";
    }
    return {};  // fd stays open, and the lock held, until the process ends
}

}  // namespace app
