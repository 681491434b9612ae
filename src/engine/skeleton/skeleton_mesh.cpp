/*
 * Walks the slots in draw order and appends a tinted, textured quad for each one that has an
 * attachment, some opacity and a ready texture.
 */
#include "engine/skeleton/skeleton_mesh.h"

namespace engine {

void DrawSkeleton(const Skeleton& skeleton, const Mat4& transform, float unitScale, Color tint,
                  const AttachmentTextureLookup& textures, DrawList& list) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color base = tint * skeleton.color;
    for (const Slot& slot : skeleton.Slots()) {
        const RegionAttachment* a = slot.Attachment();
        if (!a) continue;
        Color c = base * slot.color * a->color;
        // Tested before the texture lookup, so a fully faded slot never asks for its picture.
        if (c.a <= 0) continue;
        const Texture* texture = textures ? textures(*a) : nullptr;
        if (!texture) continue;
        auto corners = a->Corners();
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            // Scaling comes before `transform`, whose translation is therefore already in the
            // scaled units.
            Vec2 p = slot.GetBone().LocalToWorld(corners[i]) * unitScale;
            Vec4 w = transform * Vec4(p.x, p.y, 0, 1);
            v[i] = {{w.x, w.y}, c, kUv[i]};
        }
        list.Triangles(texture, v, kQuad, slot.Data().blend);
    }
}

}  // namespace engine
