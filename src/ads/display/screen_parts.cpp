/*
 * Builds screens from templates and reaches their parts by path; a lookup that finds no screen,
 * part or component is skipped silently, so callers need no null checks.
 */
#include "ads/display/screen_parts.h"

#include "engine/content/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace Ads::ScreenParts {

engine::Object& Build(engine::Ref<engine::Object>& slot, const char* address, const char* name) {
    // A ref whose object was destroyed gives null here, so the screen is built afresh, without its
    // earlier click handlers.
    if (auto* o = slot.TryGet()) return *o;
    auto& o = engine::Templates::InstantiateNow(address);
    o.SetName(name);
    o.KeepAcrossLoads();
    o.SetActive(false);
    slot = engine::Ref<engine::Object>(o);
    return o;
}

engine::Object* Child(const engine::Ref<engine::Object>& root, std::string_view path) {
    auto* o = root.TryGet();
    return o ? o->Find(path) : nullptr;
}

void OnClick(const engine::Ref<engine::Object>& root, std::string_view path, std::function<void()> f) {
    auto* o = Child(root, path);
    // Handlers add up: wiring the same object twice would run `f` twice per click.
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->clicked.Add(std::move(f));
}

void Report(std::vector<engine::DriverControl>& out, const std::string& name, engine::Object* o) {
    if (!o || !o->ActiveInHierarchy()) return;
    if (auto* rect = o->GetComponent<engine::RectTransform>()) out.push_back({name, rect->ScreenRect().Center()});
}

}  // namespace Ads::ScreenParts
