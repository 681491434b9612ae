#pragma once
// Plane polygon helpers for colliders: splitting a simple outline into convex parts small enough
// for the solver, and thinning an outline.

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The most vertices one convex part may have.
inline constexpr int kMaxPolygonVertices = 8;

/// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const std::vector<Vec2>& path);

/// Splits a simple polygon (either winding, no self-crossings) into convex parts of at most
/// kMaxPolygonVertices, counter-clockwise: ear clipping, then merging neighbours while the union
/// stays convex. Degenerate slivers are dropped.
std::vector<std::vector<Vec2>> ConvexDecompose(const std::vector<Vec2>& path);

/// Removes points closer than `tolerance` to the line through their neighbours on a closed
/// outline (Douglas-Peucker), keeping at least three.
std::vector<Vec2> SimplifyClosed(const std::vector<Vec2>& path, float tolerance);

}  // namespace engine
