#pragma once
// What the framework's screens and dialogs do to the engine's UI components, reached by their
// class names and field tables ("Canvas", "CanvasGroup", "GraphicRaycaster", "Label", "Button"),
// so that the screen model depends on no UI header. A missing component is simply skipped.
//
// Also the small tweens the screens play (fades and scales), as routines of the component that
// starts them, so they stop with it. Default easing is quadratic out.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Qorv::UI {

struct UiBridge {
    /// The first live component of that class on the object, or null.
    static engine::Component* Find(const engine::Object& object, std::string_view className);
    /// Every component of that class on the object and below it, inactive ones included.
    static std::vector<engine::Component*> FindBelow(const engine::Object& object, std::string_view className);
    /// Adds one of that class when the object has none (null when the class is unknown).
    static engine::Component* FindOrAdd(engine::Object& object, std::string_view className);

    /// A field's value through its table; null data when there is no such field.
    static engine::Data Get(const engine::Component& component, std::string_view field);
    /// Sets a field through its table; false when there is no such field.
    static bool Set(engine::Component& component, std::string_view field, const engine::Data& value);

    // The few things screens and dialogs do.
    static engine::Component* Canvas(const engine::Object& o) { return Find(o, "Canvas"); }
    static void SetGroup(engine::Component* group, float alpha, bool interactable, bool blocksRaycasts);
    static void SetAlpha(engine::Component* groupOrGraphic, float alpha);
    static float Alpha(const engine::Component* group);
    static void SetText(engine::Component* label, const std::string& text);
    static std::string Text(const engine::Component* label);
    static void SetInteractable(engine::Component* selectable, bool interactable);
    static bool Interactable(const engine::Component* selectable);
    static int SortingOrder(const engine::Component* canvas);
    static void SetSortingOrder(engine::Component* canvas, int order);
};

enum class Ease { Linear, OutQuad, OutExpo, OutBack, InBack };
float Evaluate(Ease ease, float t);

/// Moves a value from `from` to `to` over `seconds` of game time, calling `apply` each frame and
/// `done` at the end. Started on a component, it stops with it.
engine::Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply,
                      std::function<void()> done = {});

}  // namespace Qorv::UI
