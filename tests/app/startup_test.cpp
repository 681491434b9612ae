#include <gtest/gtest.h>

#include "ads/consent/crash_guard.h"
#include "app/register_components.h"
#include "engine/scene/engine.h"

namespace {

TEST(StartupTest, TheAdCrashGuardIsInstalledBeforeTheFirstScene) {
    ASSERT_FALSE(Modules::Ads::AdsBackgroundCrashGuard::Installed());
    app_layer::RegisterComponents();
    engine::Startup::RunAll();
    EXPECT_TRUE(Modules::Ads::AdsBackgroundCrashGuard::Installed());
}

}  // namespace
