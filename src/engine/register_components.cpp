/*
 * Registers the engine's components by calling the modules' own functions one after another, in a
 * fixed order.
 */
#include "engine/register_components.h"

namespace engine_layer {
void RegisterComponents() {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterInputComponents();
    RegisterTweenComponents();
    RegisterPhysicsComponents();
    RegisterSkeletonComponents();
    RegisterMaskComponents();
    RegisterAudioComponents();
}
}  // namespace engine_layer
