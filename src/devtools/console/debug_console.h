#pragma once
// DebugConsole: the in-game console testers open to read the log and type commands. It is a
// small pop-up button that opens a window holding the engine's recent log lines (newest at the
// bottom; dragging the log scrolls back through older ones) and a command line. A submitted line
// runs through engine::Console, and the console's answer (the command's name, or why nothing ran)
// goes to the log, where the window shows it.
//
// The pop-up is switched on and off by its owner (the admin tool): while disabled nothing of the
// console shows or takes a touch. The log is heard from creation on, so the window shows what
// happened before it was first opened.

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace devtools {

class DebugConsole final : public engine::Component {
public:
    static void Describe(engine::Fields<DebugConsole>& f);
    ~DebugConsole() override;

    /// The small button that opens the window.
    engine::Ref<engine::Button> popupButton;
    /// The window: the log and the command line.
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Label> logText;
    engine::Ref<engine::InputField> commandLine;
    engine::Ref<engine::Button> closeButton;
    /// Log lines kept, and how many the window shows at once.
    int keptLines = 300;
    int visibleLines = 24;

    /// The console may show (true) or is gone altogether (false: pop-up and window hidden).
    void SetPopupEnabled(bool enabled);
    bool PopupEnabled() const { return enabled_; }
    void ShowPopup();
    void HidePopup();
    bool PopupShowing() const;
    void OpenWindow();
    void CloseWindow();
    bool WindowOpen() const;

    /// Runs a typed line through the console, which logs what ran or why nothing did.
    void Submit(const std::string& line);
    /// Moves the view `lines` back into older lines (negative: toward the newest).
    void Scroll(int lines);
    int ScrollOffset() const { return scroll_; }
    /// The lines the window shows now, oldest first.
    std::string VisibleText() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Heard(const engine::LogEntry& entry);
    void PopupClicked() { OpenWindow(); }
    void CloseClicked() { CloseWindow(); }
    void Submitted(const std::string& line) { Submit(line); }
    void Refresh();
    void InstallDriverHooks();
    void RemoveDriverHooks();

    std::deque<engine::LogEntry> lines_;
    int listener_ = 0;
    int scroll_ = 0;
    bool enabled_ = true;
    bool dirty_ = true;
    int controlsHook_ = 0, textsHook_ = 0;
};

/// On the console's log: a drag up or down scrolls it a line per `lineHeight` canvas units.
class ConsoleLogDrag final : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Fields<ConsoleLogDrag>& f);
    engine::Ref<DebugConsole> console;
    float lineHeight = 40;

    std::uint32_t Handles() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(engine::PointerData&) override { carry_ = 0; }
    void OnDrag(engine::PointerData& p) override;

private:
    float carry_ = 0;
};

}  // namespace devtools
