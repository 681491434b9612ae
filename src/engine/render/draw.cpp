/*
 * Holds the sorting layer names and the enabled renderables in function-local statics, which are
 * built on first use and shared by the whole program.
 */
#include "engine/render/draw.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
std::vector<Renderable*>& EnabledList() {
    static std::vector<Renderable*> list;
    return list;
}
std::uint64_t& Serial() {
    static std::uint64_t serial = 0;
    return serial;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // Goes in front, so Set with only "UI" leaves Default at 0; IndexOf relies on finding it.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    LayerNames() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& n = LayerNames();
    auto it = std::find(n.begin(), n.end(), name);
    if (it == n.end()) it = std::find(n.begin(), n.end(), "Default");  // unknown names draw as Default
    return static_cast<int>(it - n.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

void Renderable::OnEnable() {
    // Counts from 1 and is renewed on each enabling, so a re-enabled renderable moves behind the
    // others.
    serial_ = ++Serial();
    EnabledList().push_back(this);
}

void Renderable::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<Renderable*>& Renderable::Enabled() { return EnabledList(); }

}  // namespace engine
