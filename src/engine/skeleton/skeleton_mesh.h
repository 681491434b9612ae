#pragma once
// Turns a posed skeleton into triangles: one textured quad per visible slot, in draw order.
// The world and the UI skeleton components share it; tests draw through it too.

#include <functional>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

/// The texture that shows an attachment's picture, or null while it is not ready (the slot is
/// skipped for that frame).
using AttachmentTextureLookup = std::function<const Texture*(const RegionAttachment&)>;

/// Adds `skeleton` (its world transforms current) to `list`. Skeleton space is scaled by
/// `unitScale` (1 for world units, 100 for UI pixels), then mapped by `transform`. `tint`
/// multiplies every vertex colour.
void DrawSkeleton(const Skeleton& skeleton, const Mat4& transform, float unitScale, Color tint,
                  const AttachmentTextureLookup& textures, DrawList& list);

}  // namespace engine
