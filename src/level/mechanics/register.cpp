/*
 * Hands the component types of the erase, physics, presenter, draw and drag mechanics to the
 * engine's registry, one call per type. It keeps no state, and no call uses the result of another,
 * so the grouping serves the reader only. A component added to one of these groups needs its
 * header included above and a line here.
 */
#include "level/mechanics/register.h"

#include "engine/scene/component.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/drag/slot_helpers.h"
#include "level/mechanics/draw/draw.h"
#include "level/mechanics/erase/smooth_delete.h"
#include "level/mechanics/mechanic.h"
#include "level/mechanics/pattern/delete_pattern.h"
#include "level/mechanics/physic/physic_delete.h"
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
    // The leading :: names the class in the global namespace directly, even if the using-directive
    // also brings in a VisualFlow class of the same name.
    ComponentRegistry::Register<::DeactiveAfterDelete>();
    ComponentRegistry::Register<::EnableSelectedScratchCard>();
    // pattern erase
    ComponentRegistry::Register<Erase::DeletePattern>();
    ComponentRegistry::Register<Eraser>();
    ComponentRegistry::Register<EraserBrush>();
    ComponentRegistry::Register<ClearEraseBrush>();
    ComponentRegistry::Register<::ClearFlagsImageEffect>();
    // physics delete
    ComponentRegistry::Register<::PhysicDeleteMechanic>();
    // The using-directive opens the global VisualFlow, not Modules::VisualFlow, so this type and
    // the next are spelled out in full.
    ComponentRegistry::Register<Modules::VisualFlow::Mechanics::Physic::Scripts::PhysicDelete>();
    ComponentRegistry::Register<Modules::VisualFlow::Shared::VisualConditions::ValidatePercentDelete>();
    ComponentRegistry::Register<::IsPhysicDeleteValid>();
    // A plain component rather than an action: its Describe also exposes AddFixedJointHandler by
    // name.
    ComponentRegistry::Register<::AddFixedJoint>();
    // presenters
    ComponentRegistry::Register<::DeleteVisualizer>();
    // Both initializers share the base field visualizer_, but each describes it under its own
    // name, "deleteVisualizer" here and "drawVisualizer" for the pen.
    ComponentRegistry::Register<::DeleteMechanicInitializer>();
    ComponentRegistry::Register<::DrawVisualizer>();
    ComponentRegistry::Register<::DrawMechanicInitializer>();
    // draw
    ComponentRegistry::Register<Draw>();
    // drag
    ComponentRegistry::Register<DragIn>();
    ComponentRegistry::Register<DragLockAxis>();
    ComponentRegistry::Register<DragOut>();
    ComponentRegistry::Register<DragToWorld>();
    ComponentRegistry::Register<::DragInMultiTarget>();
    ComponentRegistry::Register<::DraggableObject>();
    // slots, labels and sorting
    ComponentRegistry::Register<::DragLabel>();
    ComponentRegistry::Register<::AreaSpineChange>();
    ComponentRegistry::Register<::ItemNumberControl>();
    ComponentRegistry::Register<::FadedDragItemEffect>();
    ComponentRegistry::Register<::ResetOrderLayer>();
    ComponentRegistry::Register<::UpdateOrderLayer>();
    ComponentRegistry::Register<::IKSpine>();
}

}  // namespace level_layer
