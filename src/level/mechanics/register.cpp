#include "level/mechanics/register.h"

#include "engine/scene/component.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/erase/smooth_delete.h"
#include "level/mechanics/mechanic.h"
#include "level/mechanics/presenters/presenters.h"

namespace level_layer {

void RegisterMechanics() {
    using namespace VisualFlow;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Draggable>();
    ComponentRegistry::Register<MeshHeader>();
    ComponentRegistry::Register<SpriteHeader>();
    // erase
    ComponentRegistry::Register<SmoothDelete>();
    ComponentRegistry::Register<::DeactiveAfterDelete>();
    ComponentRegistry::Register<::EnableSelectedScratchCard>();
    // presenters
    ComponentRegistry::Register<::DeleteVisualizer>();
    ComponentRegistry::Register<::DeleteMechanicInitializer>();
    ComponentRegistry::Register<::DrawVisualizer>();
    ComponentRegistry::Register<::DrawMechanicInitializer>();
    // drag
    ComponentRegistry::Register<DragIn>();
    ComponentRegistry::Register<DragLockAxis>();
    ComponentRegistry::Register<DragOut>();
    ComponentRegistry::Register<DragToWorld>();
    ComponentRegistry::Register<::DragInMultiTarget>();
    ComponentRegistry::Register<::DraggableObject>();
}

}  // namespace level_layer
