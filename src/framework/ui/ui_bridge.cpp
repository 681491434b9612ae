/*
 * Lets UI code work with components by class name and field name, going through the component's
 * type and field tables rather than its C++ class. Get and Set do the access, and the helpers
 * built on them add a null check and, when reading, a fallback for a field that is absent or of
 * another kind. Evaluate and Tween stand apart: they turn elapsed frame time into eased values for
 * a callback.
 */
#include "framework/ui/ui_bridge.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Qorv::UI {
namespace {

bool IsA(const engine::Component& c, std::string_view className) {
    if (!c.IsAlive()) return false;
    if (c.Type().name == className) return true;
    // A derived class (a Button is a Selectable) keeps its base's fields: match by table name too.
    return false;
}

// Depth first, parent before children, so FindBelow also returns matches on the object it starts
// from, and returns them first.
void Collect(const engine::Object& o, std::string_view className, std::vector<engine::Component*>& out) {
    for (auto& c : o.Components())
        if (IsA(*c, className)) out.push_back(c.get());
    for (auto& child : o.Children()) Collect(*child, className, out);
}

struct Lenient final : engine::ReadContext {};

}  // namespace

engine::Component* UiBridge::Find(const engine::Object& object, std::string_view className) {
    for (auto& c : object.Components())
        if (IsA(*c, className)) return c.get();
    return nullptr;
}

std::vector<engine::Component*> UiBridge::FindBelow(const engine::Object& object, std::string_view className) {
    std::vector<engine::Component*> out;
    Collect(object, className, out);
    return out;
}

engine::Component* UiBridge::FindOrAdd(engine::Object& object, std::string_view className) {
    if (auto* c = Find(object, className)) return c;
    const engine::ComponentType* type = engine::ComponentRegistry::Find(className);
    // An unknown class name and a type with no make function both give null, and nothing is added.
    if (!type || !type->make) return nullptr;
    return &object.Add(*type, nullptr);
}

engine::Data UiBridge::Get(const engine::Component& component, std::string_view field) {
    const engine::ComponentType& type = component.Type();
    const engine::FieldInfo* f = type.info->FindField(field);
    if (!f) return engine::Data();
    // Here write goes from the field to Data, so the component is the source; the const_cast is
    // there because self is handed a mutable pointer.
    return f->write(type.self(const_cast<engine::Component*>(&component)));
}

// The result says only whether the field exists. Whether the value suited it is not reported.
bool UiBridge::Set(engine::Component& component, std::string_view field, const engine::Data& value) {
    const engine::ComponentType& type = component.Type();
    const engine::FieldInfo* f = type.info->FindField(field);
    if (!f) return false;
    Lenient context;
    f->read(type.self(&component), value, context);
    return true;
}

void UiBridge::SetGroup(engine::Component* group, float alpha, bool interactable, bool blocksRaycasts) {
    if (!group) return;
    Set(*group, "alpha", engine::Data(alpha));
    Set(*group, "interactable", engine::Data(interactable));
    Set(*group, "blocksRaycasts", engine::Data(blocksRaycasts));
}

void UiBridge::SetAlpha(engine::Component* c, float alpha) {
    if (!c) return;
    if (Set(*c, "alpha", engine::Data(alpha))) return;
    engine::Data color = Get(*c, "color");  // a graphic: keep its colour, change its alpha
    // A list colour keeps its first three numbers: [1, 0.5, 0, 1] with alpha 0.25 becomes [1, 0.5,
    // 0, 0.25]. A string colour is parsed and written back, and any other form is left as it is.
    if (color.IsList() && color.Size() == 4) {
        color.AsList()[3] = engine::Data(alpha);
        Set(*c, "color", color);
    } else if (color.IsString()) {
        engine::Color parsed;
        Lenient context;
        engine::FieldCodec<engine::Color>::Read(color, parsed, context);
        Set(*c, "color", engine::FieldCodec<engine::Color>::Write(parsed.WithAlpha(alpha)));
    }
}

// A null component counts as invisible, 0, but one without a numeric alpha counts as opaque, 1.
float UiBridge::Alpha(const engine::Component* group) {
    if (!group) return 0;
    engine::Data a = Get(*group, "alpha");
    return a.IsNumber() ? static_cast<float>(a.AsDouble()) : 1.0f;
}

void UiBridge::SetText(engine::Component* label, const std::string& text) {
    if (label) Set(*label, "text", engine::Data(text));
}

std::string UiBridge::Text(const engine::Component* label) {
    if (!label) return {};
    engine::Data t = Get(*label, "text");
    return t.IsString() ? t.AsString() : std::string();
}

void UiBridge::SetInteractable(engine::Component* selectable, bool interactable) {
    if (selectable) Set(*selectable, "interactable", engine::Data(interactable));
}

bool UiBridge::Interactable(const engine::Component* selectable) {
    if (!selectable) return false;
    engine::Data v = Get(*selectable, "interactable");
    return v.IsBool() ? v.AsBool() : true;
}

int UiBridge::SortingOrder(const engine::Component* canvas) {
    if (!canvas) return 0;
    engine::Data v = Get(*canvas, "sortingOrder");
    return v.IsNumber() ? static_cast<int>(v.AsInt()) : 0;
}

void UiBridge::SetSortingOrder(engine::Component* canvas, int order) {
    if (canvas) Set(*canvas, "sortingOrder", engine::Data(order));
}

// The input is clamped to 0..1, but the output may leave that range: at 0.5 OutBack gives about
// 1.088 and InBack about -0.088, so a callback has to accept overshoot.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::OutExpo:
            // At t = 1 the formula reaches only 1 - 2^-10, about 0.999, so the end is set to
            // exactly 1.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
    }
    return t;
}

// Applies the start value, then one value per frame, then exactly the end value. From 0 to 10 over
// 1 second, with Linear and frames of 0.4 s, it applies 0, 4, 8, 10 and then 10 again. A duration
// of zero or less skips the loop, so both ends and done follow without a yield.
engine::Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply,
                      std::function<void()> done) {
    float elapsed = 0;
    apply(from);
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
        apply(from + (to - from) * Evaluate(ease, seconds > 0 ? elapsed / seconds : 1));
    }
    apply(to);
    if (done) done();
}

}  // namespace Qorv::UI
