#include <gtest/gtest.h>

#include "framework/devices/device_info.h"
#include "framework/devices/vibration.h"

namespace {

using Qorv::Devices::DeviceClass;
using Qorv::Devices::DeviceInfo;

TEST(DeviceInfo, ClassesByWholeGigabytesRoundedUp) {
    // The sizes sit on both sides of each class step: 1024 is one whole gigabyte and stays in
    // RamUnder2Gb, while 1025 rounds up to two.
    const std::pair<int, DeviceClass> cases[] = {
        {0, DeviceClass::RamUnder2Gb},  {1024, DeviceClass::RamUnder2Gb}, {1025, DeviceClass::Ram2To3Gb},
        {2048, DeviceClass::Ram2To3Gb}, {2049, DeviceClass::Ram3To4Gb},   {3072, DeviceClass::Ram3To4Gb},
        {3073, DeviceClass::Ram4To6Gb}, {5120, DeviceClass::Ram4To6Gb},   {5121, DeviceClass::Ram6GbPlus},
    };
    for (auto [mb, expected] : cases) EXPECT_EQ(DeviceInfo::ClassFor(mb), expected) << mb;
    EXPECT_EQ(Qorv::Devices::ToString(DeviceClass::Ram3To4Gb), "Ram3To4Gb");
    DeviceInfo here;
    EXPECT_EQ(here.GetDeviceClass(), DeviceInfo::ClassFor(DeviceInfo::SystemMemorySize()));
}

struct CountingHaptics : VibrationService::IHaptics {
    int impulses = 0, cancels = 0;
    void LightImpulse() override { ++impulses; }
    void Cancel() override { ++cancels; }
    bool HasVibrator() const override { return true; }
};

TEST(NativeVibration, OneLightImpulsePerCallWhileEnabledAndStopAlways) {
    auto haptics = std::make_shared<CountingHaptics>();
    VibrationService::NativeVibration vibration(haptics);
    vibration.Play(20);
    vibration.Play(1000);
    vibration.PlayLoopStrong();
    EXPECT_EQ(haptics->impulses, 3);
    vibration.SetEnable(false);
    vibration.Play(20);
    vibration.PlayLoopDefault();
    vibration.PlayLoopWeak();
    // Stop has to reach Cancel even while vibration is disabled, whereas Play and both loops add
    // no impulse.
    vibration.Stop();
    EXPECT_EQ(haptics->impulses, 3);
    EXPECT_EQ(haptics->cancels, 1);
    EXPECT_TRUE(vibration.HasVibrator());
}

}  // namespace
