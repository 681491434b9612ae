#include "services/in_scene_placement.h"

#include <algorithm>

namespace services {

namespace {
std::vector<InScenePlacement*>& List() {
    static std::vector<InScenePlacement*> list;
    return list;
}
}  // namespace

void InScenePlacement::OnEnable() {
    ++activations_;
    List().push_back(this);
}

void InScenePlacement::OnDisable() { std::erase(List(), this); }

const std::vector<InScenePlacement*>& InScenePlacement::Active() { return List(); }

}  // namespace services
