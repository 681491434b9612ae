// The hints drawn by the real renderer on a small stage, as the player sees them. With
// TRICKDOOR_SHOT_DIR set, the pictures are kept there to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/headless_host.h"
#include "level/hints/hint_effects.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class HintLookTest : public LevelTest {
protected:
    HintLookTest() {
        HostOptions o;
        o.width = 540;
        o.height = 960;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
    }
    ~HintLookTest() override {
        if (stage_) World().DestroyImmediate(stage_);
        host_.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host_->Frame();
    }
    std::string Shot(const std::string& name) {
        const char* dir = std::getenv("TRICKDOOR_SHOT_DIR");
        std::string path = (dir ? std::string(dir) : ::testing::TempDir()) + "/" + name + ".png";
        EXPECT_EQ(host_->Screenshot(path), "");
        return path;
    }
    std::unique_ptr<HeadlessHost> host_;
    Object* stage_ = nullptr;
};

TEST_F(HintLookTest, TheHandThePulseAndTheGlowOnStage) {
    stage_ = &Templates::InstantiateNow("level-tests/hint_stage");
    Task<> drag = Find<ShowDragHint>(*stage_, "Show").Execute({});
    Task<> tap = Find<TapHintEffect>(*stage_, "Pulse").Execute({});
    Task<> glow = Find<ShowEffectHint>(*stage_, "Fade").Execute({});
    Frames(70);  // the first leg is left to the hand's state in the template: hidden
    Object& hand = *stage_->Find("Hand");
    EXPECT_FALSE(hand.ActiveSelf());
    Shot("hints_first_leg");
    Frames(40);  // the second leg: the hand shows on its way from the cake to the box
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_GT(hand.Position().x, -2.5f);
    EXPECT_LT(hand.Position().x, 2.5f);
    EXPECT_TRUE(stage_->Find("Ring")->ActiveSelf());
    Shot("hints_second_leg");
    EXPECT_FALSE(drag.IsDone() || tap.IsDone() || glow.IsDone());
}

}  // namespace
