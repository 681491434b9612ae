// The framework's helpers over the renderer, physics, skeletons and particles.

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/extensions/skeleton_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/pools/pool_helpers.h"
#include "framework/widgets/wait_for_anim_ui.h"
#include "support/engine_fixture.h"

using namespace engine;
using Framework::SkeletonAnimationExtension;

namespace {

// Fixture for the helper tests, reading rigs from the source tree's real content folder instead of
// temporary files.
class EngineHelpersTest : public testing_support::EngineTest {
protected:
    EngineHelpersTest() { Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content"); }
    // Makes an object carrying a skeleton component of type T. The object is inactive while the
    // component is added, so the rig address is in place before activation lets the component
    // start.
    template <class T>
    T& Figure(const char* rig) {
        Object& o = World().Create("Figure");
        o.SetActive(false);
        auto& f = o.AddComponent<T>();
        f.skeletonData.address = rig;
        o.SetActive(true);
        return f;
    }
};

TEST_F(EngineHelpersTest, LayersByName) {
    Object& root = World().Create("Root");
    Object& child = World().Create("Child", &root);
    child.SetActive(false);
    // The child is inactive, yet it must get the layer too: the walk goes by hierarchy, not by
    // active state.
    GameObjectExtension::SetLayerRecursively(root, "UI");
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_TRUE(GameObjectExtension::CompareLayer(root, "UI"));
    EXPECT_FALSE(GameObjectExtension::CompareLayer(root, "No Such Layer"));
    GameObjectExtension::SetLayerRecursively(root, "No Such Layer");  // changes nothing
    EXPECT_EQ(root.Layer(), 5);
}

TEST_F(EngineHelpersTest, RayCastFindsTheColliderOfOneLayer) {
    // Gives layer 8 a name, since the ray cast below picks its layer by name.
    Layers::SetName(8, "Targets");
    Object& from = World().Create("From");
    Object& target = World().Create("Target");
    // A one unit box centred at x = 3 begins at 2.5. The ray of length 10 reaches it, while the
    // ray of length 2 ends short.
    target.SetPosition({3, 0, 0});
    target.SetLayer(8);
    target.AddComponent<BoxCollider2D>().SetSize({1, 1});
    Object& other = World().Create("Other");
    // This box spans 1 to 2 on the same line, so the ray meets it first and has to ignore it by
    // layer.
    other.SetPosition({1.5f, 0, 0});
    other.AddComponent<BoxCollider2D>().SetSize({1, 1});  // on the default layer: passed through
    Step(2);
    EXPECT_EQ(GameObjectExtension::RaycastCollider2DTarget(from, {1, 0, 0}, "Targets", 10), &target);
    EXPECT_EQ(GameObjectExtension::RaycastCollider2DTarget(from, {1, 0, 0}, "Targets", 2), nullptr);
    EXPECT_EQ(GameObjectExtension::RaycastCollider2DTarget(from, {0, 1, 0}, "Targets", 10), nullptr);
}

TEST_F(EngineHelpersTest, CombinedBoundsHoldEveryActiveRenderer) {
    Object& root = World().Create("Root");
    auto& a = World().Create("A", &root).AddComponent<LineRenderer>();
    // Zero width keeps line thickness out of the bounds, leaving the points alone to decide them.
    a.width = 0;
    a.SetPoints({{0, 0}, {1, 1}});
    auto& b = World().Create("B", &root).AddComponent<LineRenderer>();
    b.width = 0;
    b.SetPoints({{-2, 0.5f}, {-1, 3}});
    // Together the lines run from -2 to 1 in x and from 0 to 3 in y, hence a width and height of
    // 3.
    Rect r = TransformExtension::CombineBounds(root);
    EXPECT_FLOAT_EQ(r.x, -2);
    EXPECT_FLOAT_EQ(r.width, 3);
    EXPECT_FLOAT_EQ(r.height, 3);
    // With b disabled just a is left, whose x runs from 0 to 1.
    b.SetEnabled(false);
    EXPECT_FLOAT_EQ(TransformExtension::CombineBounds(root).width, 1);
}

TEST_F(EngineHelpersTest, SkeletonHelpersWorkOnTrackZero) {
    auto& cat = Figure<SkeletonAnimation>("rigs/cat");
    ASSERT_TRUE(cat.IsValid());
    EXPECT_TRUE(SkeletonAnimationExtension::IsPlaying(&cat, "idle"));
    // ChangeAnimation returns false when the named animation is already playing, and true when it
    // switches.
    EXPECT_FALSE(SkeletonAnimationExtension::ChangeAnimation(&cat, "idle", true, false));
    EXPECT_TRUE(SkeletonAnimationExtension::ChangeAnimation(&cat, "cheer", false, false));
    EXPECT_EQ(SkeletonAnimationExtension::CurrentAnimationName(&cat), "cheer");
    EXPECT_FALSE(SkeletonAnimationExtension::IsCurrentAnimationComplete(&cat));
    // EnsureSetAnimation reports success although "cheer" is already current, unlike
    // ChangeAnimation above.
    EXPECT_TRUE(SkeletonAnimationExtension::EnsureSetAnimation(&cat, "cheer", false, false));
    EXPECT_EQ(SkeletonAnimationExtension::GetAnimationNameContainString(&cat, "wor"),
              std::optional<std::string>("worry"));
    // A null figure counts as not playing but as complete, so code waiting for an animation to end
    // would not wait on a missing figure.
    EXPECT_FALSE(SkeletonAnimationExtension::IsPlaying(nullptr, "idle"));
    EXPECT_TRUE(SkeletonAnimationExtension::IsCurrentAnimationComplete(nullptr));
}

TEST_F(EngineHelpersTest, WaitForAnimUILoopsItsAnimationOnceTheCurrentOneEnds) {
    auto& figure = Figure<SkeletonGraphic>("rigs/cat");
    ASSERT_TRUE(figure.IsValid());
    // A non-looping animation must be on track 0 first, as the component waits for the current
    // entry to complete.
    figure.SetAnimation(0, "surprise", false);
    auto& wait = figure.GetObject().AddComponent<WaitForAnimUI>();
    wait.skeletonGraphic = Ref<SkeletonGraphic>(figure);
    const auto& animations = figure.Data().animations;
    auto idle = std::find_if(animations.begin(), animations.end(), [](auto& a) { return a->name == "idle"; });
    // The component takes a position in the rig's animation list, not a name, so the index is
    // looked up instead of written in; a reordered rig does not break the test.
    wait.animationID = static_cast<int>(idle - animations.begin());
    // Ten frames are too few for "surprise" to end, so it must still be current; the 600 below
    // leave ample time for the change to "idle".
    Step(10);
    EXPECT_EQ(SkeletonAnimationExtension::CurrentAnimationName(&figure), "surprise");
    Step(600);
    auto entry = figure.State().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "idle");
}

TEST_F(EngineHelpersTest, ParticleDurationIsTheLongestCycleBelow) {
    Object& root = World().Create("Burst");
    auto& destruct = root.AddComponent<ParticleAutoDestruct>();
    World().Create("A", &root).AddComponent<ParticleSystem>().duration = 1.5f;
    World().Create("B", &root).AddComponent<ParticleSystem>().duration = 4;
    // The systems sit on child objects and last 1.5 and 4 seconds; the result is the longest, not
    // their sum of 5.5.
    destruct.CalculateDuration();
    EXPECT_FLOAT_EQ(destruct._duration, 4);
}

}  // namespace
