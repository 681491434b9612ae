#pragma once
// The names of the 32 object layers. Layer 0 is "Default", 1 "TransparentFX", 2 "Ignore Raycast"
// (left out of ray casts unless asked for), 4 "Water" and 5 "UI"; a game names the others.

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, empty for an unnamed one or an index out of range.
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// The bit of a named layer in a layer mask; 0 when there is no such layer.
    static unsigned Mask(std::string_view name);
};

}  // namespace engine
