#include "devtools/register_components.h"

namespace devtools_layer {
void RegisterComponents() {}
}  // namespace devtools_layer
