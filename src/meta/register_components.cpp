#include "meta/register_components.h"

namespace meta_layer {
void RegisterComponents() {}
}  // namespace meta_layer
