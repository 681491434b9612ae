#pragma once
// Persistent: keeps its scene object across scene loads. Placed on objects in scene data.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace TessivoGames::Utils {

class Persistent final : public engine::Component {
public:
    static void Describe(engine::Fields<Persistent>&) {}
    void Awake() override { GetObject().Root()->KeepAcrossLoads(); }
};

}  // namespace TessivoGames::Utils
