#include "data/register_components.h"

namespace data_layer {
void RegisterComponents() {}
}  // namespace data_layer
