/*
 * Keeps a bounded queue of log lines and draws a sliding part of it as coloured text. The log
 * listener appends to lines_ and sets dirty_, and LateUpdate redraws only while the window is
 * open, so a burst of lines costs one redraw a frame. scroll_ counts lines back from the newest, 0
 * being the bottom, and both the label and the driver's text hook derive their range from it. The
 * listener and the hooks capture the console's pointer, so what Awake registers is removed in
 * OnDestroy or, if still there, in the destructor.
 */
#include "devtools/console/debug_console.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace devtools {
namespace {

// Info gets no opening tag and VisibleText leaves out the closing one for the same level, so the
// two must change together.
std::string_view Mark(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "";
        case engine::LogLevel::Warning:
            return "<color=#C77A00>";
        case engine::LogLevel::Error:
        case engine::LogLevel::Exception:
            return "<color=#D23C3C>";
    }
    return "";
}

/// Log texts are shown as rich text: keep a line's own angle brackets from being read as tags.
std::string Plain(const std::string& text) {
    // A line break inside an entry becomes a space, which keeps one entry to one line of text, the
    // unit in which scrolling counts.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\u2039";
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

void AddControl(std::vector<engine::DriverControl>& out, const std::string& name, engine::Object* o) {
    if (!o || !o->ActiveInHierarchy()) return;
    auto* rect = o->GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto corners = rect->ScreenCorners();
    out.push_back({name, (corners[0] + corners[2]) * 0.5f});
}

}  // namespace

void DebugConsole::Describe(engine::Fields<DebugConsole>& f) {
    f.Optional("popupButton", &DebugConsole::popupButton);
    f.Optional("window", &DebugConsole::window);
    f.Optional("logText", &DebugConsole::logText);
    f.Optional("commandLine", &DebugConsole::commandLine);
    f.Optional("closeButton", &DebugConsole::closeButton);
    f.Optional("keptLines", &DebugConsole::keptLines);
    f.Optional("visibleLines", &DebugConsole::visibleLines);
    f.Method("ShowPopup", &DebugConsole::ShowPopup);
    f.Method("HidePopup", &DebugConsole::HidePopup);
    f.Method("OpenWindow", &DebugConsole::OpenWindow);
    f.Method("CloseWindow", &DebugConsole::CloseWindow);
}

void ConsoleLogDrag::Describe(engine::Fields<ConsoleLogDrag>& f) {
    f.Required("console", &ConsoleLogDrag::console);
    f.Optional("lineHeight", &ConsoleLogDrag::lineHeight);
}

void ConsoleLogDrag::OnDrag(engine::PointerData& p) {
    auto* c = console.TryGet();
    if (!c || lineHeight <= 0) return;
    // The pointer's delta is in window pixels; the log's lines are measured on its canvas.
    float scale = 1;
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        float units = rect->GetRect().height, pixels = rect->ScreenRect().height;
        // A rect 400 units high drawn over 800 pixels gives a scale of 2, so a move of 80 pixels
        // counts as 40 units.
        if (units > 0 && pixels > 0) scale = pixels / units;
    }
    // Dragging down pulls older lines into view, as a phone's lists do.
    carry_ += -p.delta.y / scale;
    // The cast drops the fraction toward zero in both directions, and the rest stays in carry_ for
    // the next event: with lineHeight 40 and carry_ at 100, two lines scroll and 20 remains. Slow
    // drags therefore add up and are not lost.
    int lines = static_cast<int>(carry_ / lineHeight);
    if (lines == 0) return;
    carry_ -= static_cast<float>(lines) * lineHeight;
    c->Scroll(-lines);
}

DebugConsole::~DebugConsole() {
    if (listener_) engine::Log::RemoveListener(listener_);
    RemoveDriverHooks();
}

void DebugConsole::Awake() {
    listener_ = engine::Log::AddListener([this](const engine::LogEntry& e) { Heard(e); });
    if (auto* b = popupButton.TryGet()) b->clicked.Add(this, &DebugConsole::PopupClicked);
    if (auto* b = closeButton.TryGet()) b->clicked.Add(this, &DebugConsole::CloseClicked);
    if (auto* field = commandLine.TryGet()) field->submitted.Add(this, &DebugConsole::Submitted);
    InstallDriverHooks();
}

void DebugConsole::Start() {
    if (auto* w = window.TryGet()) w->SetActive(false);
    Refresh();
}

void DebugConsole::OnDestroy() {
    if (listener_) engine::Log::RemoveListener(listener_);
    // Zero marks the listener as removed, so the destructor does not remove it a second time.
    listener_ = 0;
    RemoveDriverHooks();
}

void DebugConsole::Heard(const engine::LogEntry& entry) {
    // With 300 kept lines and 24 visible, scroll_ can reach 276; a reader already at that end sees
    // the view move on as the oldest lines drop out.
    lines_.push_back(entry);
    while (static_cast<int>(lines_.size()) > std::max(keptLines, 1)) lines_.pop_front();
    // A reader scrolled back keeps looking at the same lines while new ones arrive.
    if (scroll_ > 0) scroll_ = std::min(scroll_ + 1, std::max(0, static_cast<int>(lines_.size()) - visibleLines));
    dirty_ = true;
}

// Enabling only lifts the ban: the pop-up stays as it was until ShowPopup is called. Disabling
// hides pop-up and window at once, and ShowPopup and OpenWindow then do nothing.
void DebugConsole::SetPopupEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        CloseWindow();
        if (auto* b = popupButton.TryGet()) b->GetObject().SetActive(false);
    }
}

void DebugConsole::ShowPopup() {
    if (!enabled_) return;
    if (auto* b = popupButton.TryGet()) b->GetObject().SetActive(true);
}

void DebugConsole::HidePopup() {
    CloseWindow();
    if (auto* b = popupButton.TryGet()) b->GetObject().SetActive(false);
}

bool DebugConsole::PopupShowing() const {
    auto* b = popupButton.TryGet();
    return enabled_ && b && b->GetObject().ActiveInHierarchy();
}

void DebugConsole::OpenWindow() {
    if (!enabled_) return;
    auto* w = window.TryGet();
    if (!w) return;
    w->SetActive(true);
    // Opening starts at the newest line, and the text is redrawn here because changes were only
    // marked while the window was closed.
    scroll_ = 0;
    dirty_ = true;
    Refresh();
    if (auto* field = commandLine.TryGet()) field->Focus();
}

void DebugConsole::CloseWindow() {
    if (auto* field = commandLine.TryGet(); field && field->IsFocused()) field->Unfocus();
    if (auto* w = window.TryGet()) w->SetActive(false);
}

bool DebugConsole::WindowOpen() const {
    auto* w = window.TryGet();
    return w && w->ActiveInHierarchy();
}

void DebugConsole::Submit(const std::string& line) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The console logs what ran ("> name") or its answer to an unknown name; the log shows both.
    try {
        engine::Console::Run(line);
    } catch (const std::exception& e) {
        // A command that throws is logged, so the field is still cleared and the view still
        // returns to the newest line.
        engine::Log::Exception(e);
    }
    if (auto* field = commandLine.TryGet()) {
        field->SetText("");
        // Keep typing: the next command goes to the same line.
        if (WindowOpen()) field->Focus();
    }
    scroll_ = 0;
    dirty_ = true;
}

void DebugConsole::Scroll(int lines) {
    int most = std::max(0, static_cast<int>(lines_.size()) - visibleLines);
    int next = std::clamp(scroll_ + lines, 0, most);
    if (next == scroll_) return;
    scroll_ = next;
    dirty_ = true;
}

std::string DebugConsole::VisibleText() const {
    int count = static_cast<int>(lines_.size());
    int end = count - scroll_;
    int begin = std::max(0, end - std::max(visibleLines, 1));
    std::string text;
    for (int i = begin; i < end; ++i) {
        if (!text.empty()) text += '\n';
        const engine::LogEntry& e = lines_[static_cast<std::size_t>(i)];
        text += Mark(e.level);
        text += Plain(e.text);
        if (e.level != engine::LogLevel::Info) text += "</color>";
    }
    return text;
}

void DebugConsole::LateUpdate() {
    if (dirty_ && WindowOpen()) Refresh();
}

void DebugConsole::Refresh() {
    dirty_ = false;
    if (auto* label = logText.TryGet()) label->SetText(VisibleText());
}

void DebugConsole::InstallDriverHooks() {
    if (controlsHook_) return;
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        if (!enabled_) return;
        AddControl(out, "DebugConsole/popupButton", popupButton ? &popupButton->GetObject() : nullptr);
        AddControl(out, "DebugConsole/commandLine", commandLine ? &commandLine->GetObject() : nullptr);
        AddControl(out, "DebugConsole/closeButton", closeButton ? &closeButton->GetObject() : nullptr);
    });
    textsHook_ = engine::DriverHooks::AddTexts([this](std::vector<std::string>& out) {
        // The driver gets the raw log text, without colour tags or the replacements made by Plain,
        // and nothing while the window is closed.
        if (!WindowOpen()) return;
        int count = static_cast<int>(lines_.size());
        int end = count - scroll_;
        for (int i = std::max(0, end - visibleLines); i < end; ++i)
            out.push_back(lines_[static_cast<std::size_t>(i)].text);
    });
}

void DebugConsole::RemoveDriverHooks() {
    if (controlsHook_) engine::DriverHooks::Remove(controlsHook_);
    if (textsHook_) engine::DriverHooks::Remove(textsHook_);
    // Zeroed handles make a repeated call harmless and let InstallDriverHooks add the hooks again.
    controlsHook_ = textsHook_ = 0;
}

}  // namespace devtools
