#pragma once
// Typed text as the host reads it (the keyboard, a phone's on-screen keyboard, the driver),
// queued for the focused input field, which takes it in its update. `Wanted` is raised while a
// field has focus, so the host can start text input (and a phone show its keyboard).

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TextInputEvent {
    enum class Type { Text, Backspace, Submit, Cancel };
    Type type = Type::Text;
    std::string text;  // UTF-8, for Text
};

class TextInputQueue {
public:
    static void Push(TextInputEvent e) { Events().push_back(std::move(e)); }
    static std::vector<TextInputEvent> Take() { return std::exchange(Events(), {}); }
    static bool Wanted() { return Want(); }
    static void SetWanted(bool on) { Want() = on; }

private:
    static std::vector<TextInputEvent>& Events() {
        static std::vector<TextInputEvent> events;
        return events;
    }
    static bool& Want() {
        static bool want = false;
        return want;
    }
};

}  // namespace engine
