#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/support/soft_canvas.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::SoftCanvas;

namespace {

class Figures : public testing_support::EngineTest {
protected:
    Figures() { Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content"); }
    template <class T = SkeletonAnimation>
    T& Make(const char* rig, const char* skin = "") {
        Object& o = World().Create("Figure");
        o.SetActive(false);  // fields first, then it wakes
        auto& f = o.AddComponent<T>();
        f.skeletonData.address = rig;
        f.skin = skin;
        o.SetActive(true);
        return f;
    }
};

}  // namespace

TEST_F(Figures, BreathesOnTrackZeroAndBlinksNowAndThen) {
    Random::Seed(7);
    auto& kid = Make("rigs/people", "kid mustache_black");  // skins combine by name
    ASSERT_TRUE(kid.IsValid());
    EXPECT_EQ(kid.GetSkeleton().FindSlot("extra")->Attachment()->name, "mustache_black");
    EXPECT_EQ(kid.GetSkeleton().FindSlot("torso")->Attachment()->name, "torso_raincoat");
    Step(30);
    auto idle = kid.State().GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->AnimationName(), "idle");
    EXPECT_NEAR(idle->trackTime, 0.5f, 1e-3f);

    int closedFrames = 0, blinks = 0;
    bool wasClosed = false;
    for (int i = 0; i < 60 * 12; ++i) {
        Step();
        bool closed = kid.GetSkeleton().FindSlot("eyes")->Attachment()->name == "eyes_closed";
        closedFrames += closed;
        blinks += closed && !wasClosed;
        wasClosed = closed;
    }
    EXPECT_GE(blinks, 2);  // every 2 to 5 seconds, now and then twice
    EXPECT_LE(blinks, 9);
    EXPECT_LE(closedFrames, blinks * 10);  // each one quick

    kid.timeScale = 0;
    float held = idle->trackTime;
    Step(10);
    EXPECT_EQ(idle->trackTime, held);
}

TEST_F(Figures, DrawsWhenItsPicturesAreReadyInTheWorldAndOnTheUi) {
    auto& cat = Make("rigs/cat");
    SoftCanvas world(200, 200, {0, 1.5f}, 50, 0xFFFFFFFF);
    cat.Draw(world);  // asks for the pictures at this density
    EXPECT_EQ(world.Painted(), 0);
    Step(2);
    EXPECT_TRUE(cat.PicturesReady());
    cat.Draw(world);
    EXPECT_GT(world.Painted(), 5000);

    auto& ui = Make<SkeletonGraphic>("rigs/cat");
    EXPECT_TRUE(ui.screenSpace);
    ui.GetObject().SetLocalPosition({300, 200, 0});  // pixels on the canvas
    ui.GetObject().SetLocalScale({0.5f, 0.5f, 1});
    SoftCanvas screen(200, 200, {300, 300}, 1, 0xFFFFFFFF);
    ui.Draw(screen);
    Step(2);
    ui.Draw(screen);
    EXPECT_GT(screen.Painted(), 5000);
}

TEST_F(Figures, ANewDensityKeepsDrawingThePicturesLoadedAtWake) {
    // Woken with no renderer (100 pixels a unit), loaded, and first drawn at another density: the
    // figure draws what it has while the sharper pictures load, on a screen drawn only now and then.
    auto& cat = Make("rigs/cat");
    Step(2);
    SoftCanvas world(200, 200, {0, 1.5f}, 50, 0xFFFFFFFF);
    cat.Draw(world);
    EXPECT_GT(world.Painted(), 5000);
}

TEST_F(Figures, AMissingRigIsLoggedWithItsName) {
    auto& ghost = Make("rigs/nobody");
    EXPECT_FALSE(ghost.IsValid());
    EXPECT_EQ(Logged(LogLevel::Error, "rigs/nobody"), 1);
    EXPECT_THROW(ghost.State(), ContentError);
    Step();  // and the frame goes on
}
