// Draws the cast through the skeleton mesh into a software canvas: every pose of every figure
// must put its pictures on the page, inside the figure's frame. With TRICKDOOR_SNAPSHOTS set to a
// folder, each figure's poses are written there as a contact sheet to look at.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/skeleton/skeleton_mesh.h"
#include "engine/skeleton/support/soft_canvas.h"

using namespace engine;
using testing_support::SoftCanvas;
using testing_support::SvgTextures;

// Each cell gets a new Skeleton and AnimationState, so nothing of one pose or time carries over
// into the next. The order inside the inner loop matters: the state is updated and applied to the
// skeleton, world transforms are worked out from that pose, and only then is the mesh drawn.
TEST(CastPoses, EveryFigureDrawsInEveryPose) {
    Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
    const char* out = std::getenv("TRICKDOOR_SNAPSHOTS");
    constexpr float kPpu = 40;
    constexpr int kCell = 300;
    // One cache serves all the figures, with pictures rasterised at the canvas's density.
    SvgTextures textures(kPpu / kPixelsPerUnit);
    auto lookup = [&](const RegionAttachment& a) { return textures.Get(a.file); };
    struct Figure {
        const char* rig;
        const char* skin;
    } figures[] = {{"people", "kid"}, {"people", "girl"},    {"people", "boy"},     {"people", "mum"},
                   {"people", "dad"}, {"people", "grandma"}, {"people", "grandpa"}, {"cat", ""},
                   {"dog", ""},       {"bird", ""},          {"host", ""}};
    const char* poses[] = {"idle", "blink", "walk", "worry", "surprise", "cheer"};
    const float times[] = {0, 0.13f, 0.5f};
    for (const Figure& f : figures) {
        SCOPED_TRACE(std::string(f.rig) + " " + f.skin);
        auto rig = AssetKind<SkeletonData>::Load(std::string("rigs/") + f.rig);
        SoftCanvas sheet(kCell * 3, kCell * 6, {0, 0}, kPpu, 0xFFF4E0FF);
        int row = 0;
        for (const char* pose : poses) {
            // A rig without this pose is skipped before the row moves on, so the sheet has no gap
            // there and its last rows keep the background.
            if (!rig->FindAnimation(pose)) continue;
            int col = 0;
            for (float t : times) {
                Skeleton skeleton(rig);
                if (*f.skin) skeleton.SetSkin(f.skin);
                skeleton.SetSlotsToSetupPose();
                AnimationState state(rig);
                state.SetAnimation(0, pose, true);
                state.Update(t);
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                // The view is 300 / 40 = 7.5 units high and centred at y 3.75 - 0.2 = 3.55, so it
                // runs from -0.2 to 7.3 and the figure's origin lands 8 pixels above the bottom
                // edge.
                SoftCanvas cell(kCell, kCell, {0, kCell / 2.0f / kPpu - 0.2f}, kPpu, 0xFFF4E0FF);
                DrawSkeleton(skeleton, Mat4(1), 1, Color{}, lookup, cell);
                EXPECT_GT(cell.Painted(), 3000) << pose << " at " << t;
                cell.BlitInto(sheet, col * kCell, row * kCell);
                ++col;
            }
            ++row;
        }
        if (out) sheet.SavePng(std::string(out) + "/" + f.rig + (*f.skin ? std::string("_") + f.skin : "") + ".png");
    }
}
