#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through listeners; keep the console for test output.
    engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
