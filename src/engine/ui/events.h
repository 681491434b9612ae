#pragma once
// Pointers on the UI. The event system takes the fingers' downs, moves and lifts (in the fingers
// step; tests and tools may Dispatch pointer events themselves), finds
// the topmost graphic under each, and tells the handlers on that graphic's object or the nearest
// ancestor that has one: down, up, click (released over what was pressed), enter and exit while
// pressed, and begin-drag, drag and end-drag once the pointer has moved past the drag threshold.
// When a drag starts on something other than what was pressed (a scroll view under a button),
// the pressed handler gets its up and no click.
//
// The raycast walks canvases from the top (sorting layer, then order), and each canvas's elements
// from the last drawn. Canvases without an enabled GraphicRaycaster, subtrees whose canvas group
// does not block raycasts, and points outside an enclosing Mask are passed over. IsOverUi answers
// the input layer's question: did a touch begin on the controls?

#include <cstdint>
#include <map>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/event_list.h"
#include "engine/ui/graphic.h"

namespace engine {

struct PointerData {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Graphic> hit;  // under the pointer (a move looks it up only while a pressed control follows it)
};

/// Mixed into components that take pointers; override what you handle.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    enum Kind : std::uint32_t {
        kDown = 1,
        kUp = 2,
        kClick = 4,
        kEnter = 8,
        kExit = 16,
        kBeginDrag = 32,
        kDrag = 64,
        kEndDrag = 128
    };
    /// The events this handler takes (a mask of Kind).
    virtual std::uint32_t Handles() const = 0;
    virtual void OnPointerDown(PointerData&) {}
    virtual void OnPointerUp(PointerData&) {}
    virtual void OnPointerClick(PointerData&) {}
    virtual void OnPointerEnter(PointerData&) {}
    virtual void OnPointerExit(PointerData&) {}
    virtual void OnBeginDrag(PointerData&) {}
    virtual void OnDrag(PointerData&) {}
    virtual void OnEndDrag(PointerData&) {}
};

class EventSystem {
public:
    /// Screen pixels a press may move and still click; beyond it a drag begins.
    static float dragThreshold;

    /// Joins the running engine's fingers (once per engine; canvases call it when enabled): their
    /// downs, moves and lifts come here, and the fingers ask IsOverUi whether a touch began on the
    /// controls.
    static void Attach();
    static void Dispatch(const PointerEvent& e);
    /// The topmost graphic that catches `screen` (window pixels, y up), or null.
    static Graphic* Raycast(Vec2 screen);
    static bool IsOverUi(Vec2 screen) { return Raycast(screen) != nullptr; }
    /// Pointers now down.
    static int PressedCount();
    /// Forgets every pointer (a scene change).
    static void Reset();
    /// Raised for every pointer down with the graphic hit (null over no UI).
    static Event<Graphic*>& OnAnyDown();
};

/// Whether a touch at `screen` (window pixels, y up) lands on the controls.
inline bool IsOverUi(Vec2 screen) { return EventSystem::IsOverUi(screen); }

/// The first component on `o` or its ancestors that handles `kind`, if it is active.
Component* FindHandler(Object* o, std::uint32_t kind);

/// Event lists for templates: `PointerEvents: {onClick: [...], onDown: [...]}` on any element with
/// a raycast-target graphic. It takes drags only with `takesDrags`, so that a cell with a click
/// still lets its scroll view scroll.
class PointerEvents final : public Component, public PointerHandler {
public:
    EventList onDown, onUp, onClick, onBeginDrag, onEndDrag;
    Event<PointerData&> down, up, click, drag;
    bool takesDrags = false;

    static void Describe(Fields<PointerEvents>& f);
    std::uint32_t Handles() const override {
        return kDown | kUp | kClick | (takesDrags ? kBeginDrag | kDrag | kEndDrag : 0u);
    }
    void OnPointerDown(PointerData& p) override;
    void OnPointerUp(PointerData& p) override;
    void OnPointerClick(PointerData& p) override;
    void OnBeginDrag(PointerData& p) override;
    void OnDrag(PointerData& p) override { drag.Invoke(p); }
    void OnEndDrag(PointerData& p) override;
};

}  // namespace engine
