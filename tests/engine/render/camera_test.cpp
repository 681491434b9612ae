// Fitting the camera to windows of every shape, and turning screen points into world points.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class CameraTest : public EngineTest {
protected:
    Camera& Make() { return World().Create("Camera").AddComponent<Camera>(); }
};

struct Fit {
    int w, h;
    Rect viewport;
    float visibleWidth, visibleHeight;  // units
};

TEST_F(CameraTest, FitsEveryWindowShape) {
    const Fit cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, 10.8f, 19.2f},         // the reference screen
        {540, 960, {0, 0, 540, 960}, 10.8f, 19.2f},             // half of it
        {540, 1260, {0, 0, 540, 1260}, 10.8f, 25.2f},           // 9:21: taller, same width
        {768, 1024, {0, 0, 768, 1024}, 14.4f, 19.2f},           // 3:4: wider, same height
        {400, 1200, {0, 133.33f, 400, 933.33f}, 10.8f, 25.2f},  // narrower than 9:21: bars above and below
        {1000, 1000, {125, 0, 750, 1000}, 14.4f, 19.2f},        // wider than 3:4: bars at the sides
    };
    for (const Fit& f : cases) {
        Camera& c = Make();
        c.FitTo(f.w, f.h);
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        EXPECT_NEAR(c.Viewport().x, f.viewport.x, 0.01);
        EXPECT_NEAR(c.Viewport().y, f.viewport.y, 0.01);
        EXPECT_NEAR(c.Viewport().width, f.viewport.width, 0.01);
        EXPECT_NEAR(c.Viewport().height, f.viewport.height, 0.01);
        EXPECT_NEAR(c.ViewSize().x, f.visibleWidth, 1e-3);
        EXPECT_NEAR(c.ViewSize().y, f.visibleHeight, 1e-3);
    }
}

TEST_F(CameraTest, ScreenAndWorldAgreeBothWays) {
    Camera& c = Make();
    c.GetObject().SetPosition({1, -2, -5});
    c.FitTo(1000, 1000);
    // The centre of the viewport is the camera's eye; its corners are the world bounds.
    Vec3 centre = c.ScreenToWorld({500, 500});
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, -2, 1e-4);
    Rect b = c.WorldBounds();
    Vec3 lowerLeft = c.ScreenToWorld({125, 0});
    EXPECT_NEAR(lowerLeft.x, b.x, 1e-4);
    EXPECT_NEAR(lowerLeft.y, b.y, 1e-4);
    for (Vec2 p : {Vec2{130, 7}, Vec2{700, 990}, Vec2{500, 250}}) {
        Vec2 back = c.WorldToScreen(c.ScreenToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    EXPECT_NEAR(c.PixelsPerUnit(), 1000 / 19.2f, 1e-3);
}

TEST_F(CameraTest, FixedSizeKeepsItsHeight) {
    Camera& c = Make();
    c.fixedSize = true;
    c.orthographicSize = 3;
    c.FitTo(540, 960);
    EXPECT_NEAR(c.ViewSize().y, 6, 1e-5);
}

}  // namespace
