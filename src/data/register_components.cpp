/*
 * Hands the two localizer classes to the engine's component registry; a further component class
 * needs its own Register call here.
 */
#include "data/register_components.h"

#include "data/localization/text_localizer.h"
#include "engine/scene/component.h"

namespace data_layer {
void RegisterComponents() {
    engine::ComponentRegistry::Register<Qorv::Localization::TextLocalizer>();
    engine::ComponentRegistry::Register<Qorv::Localization::TextMeshLocalizer>();
}
}  // namespace data_layer
