#pragma once
// What the house's own screens (the ads, the consent form, the rewards link's screens) share:
// building a screen once and keeping it across loads, finding its parts by path, hearing its
// buttons, and telling the driver where a control is.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"

namespace Ads::ScreenParts {

/// The screen in `slot`, built from the template at `address` under `name` the first time:
/// hidden, and kept across scene loads.
engine::Object& Build(engine::Ref<engine::Object>& slot, const char* address, const char* name);
/// The part of `root` at `path`, or null.
engine::Object* Child(const engine::Ref<engine::Object>& root, std::string_view path);
/// Calls `f` once per click of the button at `path`.
void OnClick(const engine::Ref<engine::Object>& root, std::string_view path, std::function<void()> f);
/// Hears a screen's two answer buttons: `answer(true)` for the one at `yes`, `answer(false)` for
/// the one at `no`, while `owner` lives.
template <class Owner>
void OnAnswer(const engine::Ref<engine::Object>& root, std::string_view yes, std::string_view no,
              std::weak_ptr<Owner> owner, void (Owner::*answer)(bool)) {
    for (bool choice : {true, false})
        OnClick(root, choice ? yes : no, [owner, answer, choice] {
            if (auto self = owner.lock()) (self.get()->*answer)(choice);
        });
}
/// A control the driver may click, when it is on screen.
void Report(std::vector<engine::DriverControl>& out, const std::string& name, engine::Object* o);

}  // namespace Ads::ScreenParts
