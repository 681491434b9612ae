/*
 * Keeps the console's commands in one list, in order of registration, and runs them by exact name.
 * The list is a function-local static that all the methods share.
 */
#include "engine/core/console.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
std::vector<Console::Command>& List() {
    static std::vector<Console::Command> commands;
    return commands;
}
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

void Console::Register(std::string name, std::string description, std::function<void()> run) {
    auto& l = List();
    auto it = std::find_if(l.begin(), l.end(), [&](const Command& c) { return c.name == name; });
    Command c{std::move(name), std::move(description), std::move(run)};
    // Replacing in place keeps the command's position in the list.
    if (it != l.end())
        *it = std::move(c);
    else
        l.push_back(std::move(c));
}

void Console::Unregister(const std::string& name) {
    std::erase_if(List(), [&](const Command& c) { return c.name == name; });
}

// The whole trimmed line is the name, so "foo bar" looks for a command called "foo bar", not foo
// with an argument. A blank line returns empty text and logs nothing.
std::string Console::Run(const std::string& line) {
    std::string name = Trim(line);
    if (name.empty()) return "";
    for (const Command& c : List()) {
        if (c.name != name) continue;
        auto run = c.run;  // a command may register others
        run();
        // Uses the local name: c may dangle once the command has changed the list.
        Log::Info("> " + name);
        return name;
    }
    std::string known;
    for (const Command& c : List()) known += (known.empty() ? "" : ", ") + c.name;
    std::string answer = "Unknown command \"" + name + "\". Commands: " + (known.empty() ? "none" : known);
    Log::Warning(answer);
    return answer;
}

const std::vector<Console::Command>& Console::Commands() { return List(); }

}  // namespace engine
