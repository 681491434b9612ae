/*
 * Registers the five component types of the mask directory in one call, one Register line each; a
 * further component needs its include here as well as its own line.
 */
#include "engine/mask/destructible_sprite.h"
#include "engine/mask/scratch_mask.h"
#include "engine/mask/scratch_progress.h"
#include "engine/mask/sprite_mask.h"
#include "engine/register_components.h"
#include "engine/scene/component.h"

namespace engine_layer {
void RegisterMaskComponents() {
    using namespace engine;
    ComponentRegistry::Register<DestructibleSprite>();
    ComponentRegistry::Register<ScratchMask>();
    ComponentRegistry::Register<ScratchProgress>();
    ComponentRegistry::Register<SpriteMask>();
    ComponentRegistry::Register<SpriteMaskInteraction>();
}
}  // namespace engine_layer
