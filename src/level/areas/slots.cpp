/*
 * Drives a drop slot from its per-frame Update: an empty slot shows its arrow and hides matching
 * spines, a filled one evicts differently named objects and then checks that the held one is still
 * inside its box. An object found outside is released, so a later update can take the empty path.
 */
#include "level/areas/slots.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

bool SpineArea::ContainWorldPosition(float x, float y) const {
    engine::Vec3 c = GetObject().Position();
    if (c.z != 0) return false;
    return std::abs(x - c.x) <= size.x / 2 && std::abs(y - c.y) <= size.y / 2;
}

void SpineArea::Update() {
    if (!containedObject) {
        containedObjects.clear();
        if (arrow) arrow->SetActive(true);
        for (const auto& spine : spines) {
            auto* s = spine.TryGet();
            if (!s) continue;
            auto* entry = s->State().GetCurrent(0);
            std::string name = entry ? entry->AnimationName() : std::string();
            // Compares at most the first five characters: an animation "slot1_idle" matches the
            // slotName "slot1".
            if (name.substr(0, std::min<std::size_t>(5, name.size())) == slotName) s->SetRendererEnabled(false);
        }
        return;
    }
    isFull = true;
    engine::Object& held = *containedObject;
    // Objects are told apart by name: a different name is a different label, sent back.
    for (auto it = containedObjects.begin(); it != containedObjects.end();) {
        // An entry whose object is gone is erased too, and still raises the event.
        engine::Object* o = it->TryGet();
        if (o && o->Name() == held.Name()) {
            ++it;
            continue;
        }
        DragInNonEmptyArea.Invoke();
        if (o)
            if (auto* label = o->GetComponent<ISlotLabel>()) {
                label->SetInside(false);
                label->BackToStartPos();
            }
        it = containedObjects.erase(it);
    }
    engine::Vec3 p = held.Position();
    if (ContainWorldPosition(p.x, p.y)) {
        // checkInside keeps the label call and the event to the first update of a stay, not every
        // frame.
        if (!checkInside) {
            checkInside = true;
            if (auto* label = held.GetComponent<ISlotLabel>()) label->SetInside(true);
            DragInEmptyArea.Invoke();
        }
    } else {
        checkInside = false;
        containedObject.Reset();
    }
}
