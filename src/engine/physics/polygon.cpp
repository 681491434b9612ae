/*
 * Turns an outline into small convex parts, and thins outlines by dropping points that barely
 * matter. Decomposition cleans the outline, makes it counter-clockwise, cuts it into triangles and
 * then greedily joins neighbours; the turn tests rely on that winding. The triangles are lists of
 * indices into the cleaned points, so a shared edge is found by comparing integers, not
 * coordinates. Thinning works separately, by recursive splitting at the farthest point.
 */
#include "engine/physics/polygon.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEps = 1e-7f;

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a. For
// (0,0), (1,0), (0,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a counter-clockwise triangle. A point on the border counts as inside, so it blocks an ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= -kEps && Cross(b, c, p) >= -kEps && Cross(c, a, p) >= -kEps;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vec2> Clean(std::vector<Vec2> p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // The small addend avoids dividing by zero when both neighbours coincide; the cross
            // product is then 0 and the tip of the spike is dropped.
            float len = glm::length(c - a) + 1e-12f;
            if (glm::length(b - a) < 1e-5f || std::fabs(Cross(a, b, c)) / len < 1e-5f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // At index 0 this wraps around, and the loop's increment brings it back to 0. The
                // point that moved into the gap is looked at next.
                --i;
            }
        }
    }
    // May hold fewer than three points, which callers must check.
    return p;
}

// True when no corner turns right, so only a counter-clockwise polygon can pass; straight corners
// are allowed.
bool IsConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -kEps) return false;
    return true;
}

// Merges two counter-clockwise polygons (vertex indices) that share the directed edge a->b in `x`
// (and b->a in `y`) into one.
std::vector<int> Merge(const std::vector<int>& x, const std::vector<int>& y, int a, int b) {
    // With x = {0,1,2}, y = {0,2,3}, a = 2 and b = 0, the walk over x gives 0, 1, 2 and the walk
    // over y adds 3. The size is n + m - 2, as the shared ends count once.
    std::vector<int> out;
    std::size_t n = x.size(), m = y.size();
    std::size_t ia = static_cast<std::size_t>(std::find(x.begin(), x.end(), a) - x.begin());
    // Walk x from b round to a, then y from a (exclusive) round to b (exclusive).
    for (std::size_t k = 1; k <= n; ++k) out.push_back(x[(ia + k) % n]);
    std::size_t ja = static_cast<std::size_t>(std::find(y.begin(), y.end(), a) - y.begin());
    for (std::size_t k = 1; k + 1 < m; ++k) out.push_back(y[(ja + k) % m]);
    return out;
}

void SimplifyRange(const std::vector<Vec2>& p, std::size_t from, std::size_t to, float tol, std::vector<char>& keep) {
    if (to <= from + 1) return;
    // `to` may equal the number of points, which stands for point 0 again and closes the outline.
    Vec2 a = p[from], b = p[to % p.size()];
    float best = -1;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
        Vec2 d = b - a;
        float len = glm::length(d);
        // When both ends coincide there is no line, so the distance to that one point is used.
        float dist = len > 1e-9f ? std::fabs(Cross(a, b, p[i])) / len : glm::length(p[i] - a);
        if (dist > best) best = dist, at = i;
    }
    if (best > tol) {
        keep[at] = 1;
        SimplifyRange(p, from, at, tol, keep);
        SimplifyRange(p, at, to, tol, keep);
    }
}

}  // namespace

// Shoelace sum; the unit square walked counter-clockwise gives 2.
float SignedArea2(const std::vector<Vec2>& path) {
    float a = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Vec2 p = path[i], q = path[(i + 1) % path.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

std::vector<std::vector<Vec2>> ConvexDecompose(const std::vector<Vec2>& path) {
    std::vector<Vec2> p = Clean(path);
    if (p.size() < 3) return {};
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && static_cast<int>(p.size()) <= kMaxPolygonVertices) return {p};

    // Ear clipping into triangles of vertex indices.
    std::vector<std::vector<int>> polys;
    std::vector<int> ring(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        std::size_t n = ring.size();
        if (n < 3) break;
        std::size_t ear = n;
        // An ear is a left turn whose triangle holds no other remaining vertex; cutting it leaves
        // the rest of the outline intact.
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(p[a], p[b], p[c]) <= kEps) continue;  // reflex or flat
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                int v = ring[j];
                if (v == a || v == b || v == c) continue;
                if (InTriangle(p[v], p[a], p[b], p[c])) empty = false;
            }
            if (empty) ear = i;
        }
        if (ear == n) {
            // A crossing or degenerate outline has no clean ear left: cut the flattest corner
            // so the rest still gets covered.
            float bestArea = -1e30f;
            for (std::size_t i = 0; i < n; ++i) {
                // Takes the corner with the largest signed cross product, which may be negative.
                float area = Cross(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]);
                if (area > bestArea) bestArea = area, ear = i;
            }
        }
        int a = ring[(ear + n - 1) % n], b = ring[ear], c = ring[(ear + 1) % n];
        // A corner without positive area yields no triangle but still leaves the ring, so each
        // round shrinks it and the loop ends.
        if (Cross(p[a], p[b], p[c]) > kEps) polys.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > kEps) polys.push_back(ring);

    // Merge neighbours across shared diagonals while the union stays convex and small.
    auto points = [&](const std::vector<int>& idx) {
        std::vector<Vec2> out;
        out.reserve(idx.size());
        for (int i : idx) out.push_back(p[i]);
        return out;
    };
    // Each merge replaces part i, erases part j and restarts the search, because the indices and
    // references from before no longer fit the list.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < polys.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < polys.size() && !merged; ++j) {
                const auto& x = polys[i];
                const auto& y = polys[j];
                // Six and four vertices make 8 and may join; six and five make 9 and are skipped.
                if (x.size() + y.size() - 2 > static_cast<std::size_t>(kMaxPolygonVertices)) continue;
                for (std::size_t k = 0; k < x.size() && !merged; ++k) {
                    int a = x[k], b = x[(k + 1) % x.size()];
                    for (std::size_t l = 0; l < y.size(); ++l) {
                        // Both parts are counter-clockwise, so they run along a shared edge in
                        // opposite directions.
                        if (y[l] != b || y[(l + 1) % y.size()] != a) continue;
                        auto u = Merge(x, y, a, b);
                        if (IsConvex(points(u))) {
                            polys[i] = std::move(u);
                            polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
    std::vector<std::vector<Vec2>> out;
    for (auto& poly : polys) {
        // Joining triangles can leave a straight corner where a diagonal ended. Cleaning only
        // removes points, so the vertex limit still holds.
        auto pts = Clean(points(poly));
        if (pts.size() >= 3 && SignedArea2(pts) > 1e-6f) out.push_back(std::move(pts));
    }
    return out;
}

// With tolerance 0.2, (0,0), (2,0.1), (4,0), (4,4) splits at (4,4), the farthest from the start.
// (4,0) lies 2.83 from that diagonal and stays; (2,0.1) is then 0.1 from the line to (4,0) and
// goes.
std::vector<Vec2> SimplifyClosed(const std::vector<Vec2>& path, float tolerance) {
    if (path.size() <= 3) return path;
    // Split at the point farthest from the first, then thin both halves.
    std::size_t far = 0;
    float best = -1;
    for (std::size_t i = 1; i < path.size(); ++i) {
        float d = glm::length(path[i] - path[0]);
        if (d > best) best = d, far = i;
    }
    std::vector<char> keep(path.size(), 0);
    // The recursion marks only points strictly between its ends, so both split points are kept
    // here.
    keep[0] = keep[far] = 1;
    SimplifyRange(path, 0, far, tolerance, keep);
    SimplifyRange(path, far, path.size(), tolerance, keep);
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (keep[i]) out.push_back(path[i]);
    // An outline thinner than the tolerance would collapse to its two split points, so it is
    // returned unthinned.
    if (out.size() < 3) return path;
    return out;
}

}  // namespace engine
