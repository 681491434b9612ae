#pragma once
// Rig files: YAML written the way the art is measured (reference pixels, y down, degrees
// clockwise on screen), turned into SkeletonData. content/rigs/README.md describes the format.
// A damaged rig is a ContentError naming the file and the line.
//
//     auto handle = Assets::LoadNow<SkeletonData>("rigs/cat");

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/assets.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// Reads a rig from its text; `file` names it in errors and in the result.
std::shared_ptr<SkeletonData> ParseRig(std::string_view text, const std::string& file);

template <>
struct AssetKind<SkeletonData> {
    /// `address` names a rig file ("rigs/cat" finds rigs/cat.yaml).
    static std::shared_ptr<SkeletonData> Load(const std::string& address);
};

}  // namespace engine
