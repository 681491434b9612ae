#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    // Tests draw and play without a display or a sound device, unless told otherwise.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through listeners; keep the console for test output.
    engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
