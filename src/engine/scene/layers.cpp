/*
 * Keeps one table of layer names for the whole program, in which the index is the layer and an
 * empty string marks an unnamed one.
 */
#include "engine/scene/layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[static_cast<std::size_t>(layer)] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

unsigned Layers::Mask(std::string_view name) {
    int layer = NameToLayer(name);
    // "UI" is layer 5, so its mask is 1 << 5, or 32. The shift is unsigned so that layer 31 fits.
    return layer < 0 ? 0u : 1u << layer;
}

}  // namespace engine
