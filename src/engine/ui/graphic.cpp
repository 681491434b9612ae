/*
 * Builds indexed triangles and keeps them until they go out of date. Mesh lets the subclass's
 * Populate add geometry through Quad and Fan, which both take their batch from For, so the order
 * of calls is the order of painting. The caller gets a reference to the kept mesh, which the next
 * rebuild overwrites.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"

namespace engine {

// Only the last batch is compared, so textures A, B, A give three batches. Adding a batch may move
// the others, so the returned reference holds only until the next call.
UiMesh::Batch& UiMesh::For(const std::shared_ptr<Texture>& texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}, {}});
    return batches.back();
}

void UiMesh::Quad(const std::shared_ptr<Texture>& texture, const engine::Rect& r, const engine::Rect& uv, Color color) {
    if (r.width == 0 || r.height == 0) return;
    Batch& b = For(texture);
    int base = static_cast<int>(b.vertices.size());
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Texture rows run top to bottom, so the quad's top takes v0.
    b.vertices.push_back({{r.x, r.y}, color, {u0, v1}});
    b.vertices.push_back({{r.x + r.width, r.y}, color, {u1, v1}});
    b.vertices.push_back({{r.x + r.width, r.y + r.height}, color, {u1, v0}});
    b.vertices.push_back({{r.x, r.y + r.height}, color, {u0, v0}});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

void UiMesh::Fan(const std::shared_ptr<Texture>& texture, const std::vector<Vertex>& points) {
    if (points.size() < 3) return;
    Batch& b = For(texture);
    int base = static_cast<int>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), points.begin(), points.end());
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, each shifted by `base`.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        b.indices.push_back(base);
        b.indices.push_back(base + i);
        b.indices.push_back(base + i + 1);
    }
}

const UiMesh& Graphic::Mesh(const engine::Rect& rect, float canvasScale) {
    if (dirty_ || Stale() || !(rect == builtRect_) || canvasScale != builtScale_) {
        mesh_.Clear();
        try {
            Populate(mesh_, rect, canvasScale);
        } catch (const std::exception& e) {
            // Bad content (a font that will not open, a broken picture) shows as nothing, once.
            mesh_.Clear();
            if (!failed_) Log::Error("{}: {}", GetObject().Path(), e.what());
            failed_ = true;
        }
        builtRect_ = rect;
        builtScale_ = canvasScale;
        // Cleared after a failure too, so bad content is not built again every time unless Stale
        // asks for it.
        dirty_ = false;
    }
    return mesh_;
}

}  // namespace engine
