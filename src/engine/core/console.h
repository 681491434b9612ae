#pragma once
// The debug console's commands: a name, a description, and an operation with no parameters.
// The console screen (a development tool) lists and runs them; typing a line runs the command
// of that name.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Console {
public:
    struct Command {
        std::string name;
        std::string description;
        std::function<void()> run;
    };

    /// Adds a command; one of the same name replaces it.
    static void Register(std::string name, std::string description, std::function<void()> run);
    static void Unregister(const std::string& name);
    /// Runs the command named by `line` (blanks around it ignored). Returns what to show:
    /// the command's name when it ran, or a clear answer for an unknown one.
    static std::string Run(const std::string& line);
    static const std::vector<Command>& Commands();
};

}  // namespace engine
