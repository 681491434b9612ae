/*
 * Registers three AlmediaLink component types with the engine's registry; it has to run before a
 * template that names one of them is used.
 */
#include "ads/register_components.h"

#include "ads/almedia/almedia_dialogs.h"
#include "ads/almedia/almedia_rewards_hint.h"
#include "engine/scene/component.h"

namespace ads_layer {
void RegisterComponents() {
    engine::ComponentRegistry::Register<AlmediaLink::AlmediaLinkDialog>();
    engine::ComponentRegistry::Register<AlmediaLink::AlmediaClaimDialog>();
    engine::ComponentRegistry::Register<AlmediaLink::AlmediaRewardsHint>();
}
}  // namespace ads_layer
