/*
 * Checks the easing curves as plain functions of time, with no engine or tween running. One test
 * runs through the whole enum for the two ends, one compares single points with known values, and
 * one looks at the curves that leave the range from 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enum's values running from 0 without gaps and on Count coming last. A curve
    // added before Count is then tested without a change here.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 0), 0) << i;
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1), 1) << i;
        // Time outside 0 to 1 is clamped, so a frame that runs past the end still gives the end
        // value.
        EXPECT_FLOAT_EQ(engine::Evaluate(e, -0.5f), 0) << i;
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.5f), 1) << i;
    }
}

TEST(Ease, MidpointsAndQuarters) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Linear and InOutQuad are taken at a quarter, because at one half a symmetric curve gives 0.5
    // whatever its shape. Unset gives OutQuad's value: 1 - 0.5 * 0.5 = 0.75. In and Out forms
    // mirror each other, as in bounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::Unset, 0.5f, 0.75f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},    {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},   {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f},   {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutQuart, 0.5f, 0.5f},    {Ease::InOutQuint, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},
    };
    // The tolerance allows for expected values that are rounded to five decimals.
    for (const Case& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
}

TEST(Ease, ElasticAndBackOvershoot) {
    // The Out form passes its goal early on, the In form dips below its start near the end.
    EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.1f, 1), 1);
    EXPECT_LT(engine::Evaluate(Ease::InElastic, 0.9f, 1), 0);
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0);
    // No overshoot: Back becomes a plain cubic.
    EXPECT_NEAR(engine::Evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-6);
}

}  // namespace
