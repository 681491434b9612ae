/*
 * Keeps one shared list of enabled placements and a counter that callers can compare with a saved
 * value to notice a change.
 */
#include "services/in_scene_placement.h"

#include <algorithm>

namespace services {

namespace {
std::vector<InScenePlacement*>& List() {
    static std::vector<InScenePlacement*> list;
    return list;
}
std::uint64_t changes = 0;
}  // namespace

void InScenePlacement::OnEnable() {
    ++activations_;
    ++changes;
    List().push_back(this);
}

void InScenePlacement::OnDisable() {
    ++changes;
    // The list does not own its pointers.
    std::erase(List(), this);
}

const std::vector<InScenePlacement*>& InScenePlacement::Active() { return List(); }

std::uint64_t InScenePlacement::Changes() { return changes; }

}  // namespace services
