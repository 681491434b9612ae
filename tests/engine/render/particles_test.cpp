// Particles: bursts, continuous emission, lifetimes, and the same pieces for the same seed.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts quads at six indices apiece over all calls, but keeps the vertices of the latest call
// alone, so a test that reads them relies on the system drawing in one call.
struct CountingList : DrawList {
    int quads = 0;
    std::vector<Vertex> last;
    void Triangles(const Texture*, std::span<const Vertex> v, std::span<const int> i, Blend) override {
        quads += static_cast<int>(i.size() / 6);
        last.assign(v.begin(), v.end());
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    float PixelsPerUnit() const override { return 50; }
};

class ParticlesTest : public EngineTest {
protected:
    // Emission waits for the test to ask for it, and a lifetime range of 1 to 1 makes all pieces
    // die at the same age.
    ParticleSystem& Make() {
        auto& p = World().Create("Confetti").AddComponent<ParticleSystem>();
        p.playOnAwake = false;
        p.lifetime = {1, 1};
        return p;
    }
    // Runs 60 steps to the second. Adding 0.5 rounds to the nearest step before the cast cuts off
    // the fraction: 0.9 s is 54 steps.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(ParticlesTest, BurstsComeAtTheirTimeAndPiecesDieOfAge) {
    auto& p = Make();
    // Listed out of time order on purpose: the second entry fires first, in the opening step.
    p.bursts = {{0.5f, 30}, {0, 10}};
    p.duration = 2;
    p.Play();
    Step();
    EXPECT_EQ(p.ParticleCount(), 10u);
    Seconds(0.5);
    EXPECT_EQ(p.ParticleCount(), 40u);
    Seconds(0.6);  // the first ten are past their second
    EXPECT_EQ(p.ParticleCount(), 30u);
    // By now 127 steps have run, about 2.1 s: past the 2 s cycle and past the later burst's end at
    // 1.5 s.
    Seconds(1.0);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsAlive());  // one cycle and no loop: done
}

TEST_F(ParticlesTest, ContinuousEmissionKeepsItsRateAndItsCap) {
    auto& p = Make();
    p.rate = 30;
    p.looping = true;
    // Ten seconds outlasts the test, so no piece dies and the count shows emission alone: 30 a
    // second for 2 s is 60.
    p.lifetime = {10, 10};
    p.Play();
    Seconds(2);
    EXPECT_NEAR(static_cast<double>(p.ParticleCount()), 60, 1);
    // Another two seconds at this rate would reach 120; the cap holds it at 70.
    p.maxParticles = 70;
    Seconds(2);
    EXPECT_EQ(p.ParticleCount(), 70u);
    p.Stop();
    Seconds(1);
    EXPECT_EQ(p.ParticleCount(), 70u);  // stopping ends emission, not the pieces in flight
    p.Clear();
    EXPECT_EQ(p.ParticleCount(), 0u);
}

TEST_F(ParticlesTest, TheSameSeedThrowsTheSamePieces) {
    std::vector<Vertex> shots[2];
    for (auto& shot : shots) {
        // Seeding must come before Emit in both rounds, or the second would go on from where the
        // first left the generator.
        Random::Seed(11);
        auto& p = Make();
        p.Emit(20);
        Seconds(0.3);
        CountingList list;
        p.Draw(list);
        EXPECT_EQ(list.quads, 20);
        shot = list.last;
        World().DestroyImmediate(&p.GetObject());
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    for (std::size_t i = 0; i < shots[0].size(); ++i) EXPECT_EQ(shots[0][i].position, shots[1][i].position);
}

TEST_F(ParticlesTest, GravityPullsAndFadingClearsTheEnd) {
    auto& p = Make();
    // With no starting speed gravity alone moves the piece: 4.05 down after 0.9 s, and the bound
    // of -3 leaves room for its size.
    p.speed = {0, 0};
    p.gravity = {0, -10};
    p.fadeOut = 0.5f;
    p.colors = {Color::Rgb(0xFFFFFF)};
    p.endColor = Color::Rgb(0x000000);
    p.Emit(1);
    Seconds(0.9);
    CountingList list;
    p.Draw(list);
    ASSERT_EQ(list.last.size(), 4u);
    EXPECT_LT(list.last[0].position.y, -3.0f);  // about 10 * 0.9^2 / 2 below
    EXPECT_LT(list.last[0].color.a, 0.3f);      // nine tenths through its life, fading
    EXPECT_LT(list.last[0].color.r, 0.2f);      // and nearly at its end colour
}

}  // namespace
