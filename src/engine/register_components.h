#pragma once

namespace engine_layer {
/// Makes the engine's component classes known to templates by name.
void RegisterComponents();

// One for each module, called by RegisterComponents.
void RegisterRenderComponents();
void RegisterUiComponents();
void RegisterInputComponents();
void RegisterTweenComponents();
void RegisterPhysicsComponents();
void RegisterSkeletonComponents();
void RegisterMaskComponents();
void RegisterAudioComponents();
}  // namespace engine_layer
