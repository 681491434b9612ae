#pragma once
// The physics module's place in the frame: one fixed-step hook per running engine, made on first
// use, which steps the 2D world and then the 3D trigger pass. Private to engine/physics.

namespace engine::detail {

/// Hooks the physics step into the running engine unless it already is, and returns the
/// engine's generation: it changes with each new engine, so worlds of an earlier one are stale.
int EnsurePhysicsStep();

/// The 3D trigger pass (physics3d.cpp).
void StepTriggers3D();

}  // namespace engine::detail
