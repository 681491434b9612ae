#pragma once
// The command line of trickdoor and trickdoor-drive (one table; the driver adds --seed). A bad
// option or a folder that cannot be used is one clear line and exit status 2. A data folder that
// exists but cannot be written is used as it stands: the game plays and keeps nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;        // player files, settings, logs and reports
    bool dataReadOnly = false;  // the data folder can be read but not written
    std::string contentDir;     // empty: the repository's content/ beside the program
    std::string config;         // remote configuration: a file or an http(s) URL
    std::string lang;           // two letters, or empty for the system's
    int width = 0, height = 0;
    bool dev = false;
    std::string level;   // play this level in the level harness
    std::string screen;  // with --dev: open this screen once the first level is up
    std::string link;    // a deep link the game is opened with
    std::uint64_t seed = 1;
    bool seedGiven = false;
    /// The driver runs the game: reachability is its `network` switch, and nothing is probed.
    bool driven = false;
};

/// The screens --screen may name.
const std::vector<std::string>& ScreenNames();

struct ParseResult {
    Options options;
    /// -1: go on; otherwise exit with this status (0 after --help, 2 after an error).
    int exitCode = -1;
    /// What to print: the help text on stdout, or the one line of an error on stderr.
    std::string message;
};

/// Reads the command line. `program` is "trickdoor" or "trickdoor-drive"; the driver takes --seed
/// and defaults to a 540x960 surface. Checks folders (creating the data folder) and values.
ParseResult ParseOptions(int argc, const char* const* argv, bool driver);

/// Holds the data folder for this process until it ends, so that a second game on the same
/// player files is refused instead of overwriting them. Empty on success; otherwise the one
/// line to print (another process holds it). Call it once, from main.
std::string HoldDataFolder(const std::string& program, const std::string& dataDir);

/// The folder player files go in by default: $XDG_DATA_HOME/trickdoor, or ~/.local/share/trickdoor.
std::string DefaultDataDir();
/// The repository's content/ found upwards from the running program, or empty.
std::string FindContentDir();

}  // namespace app
