#pragma once
// The device's memory class, read once at start-up for the crash reporter, and the quality
// preset types that nothing applies yet.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace Qorv::Devices {

enum class DeviceClass { RamUnder2Gb = 0, Ram2To3Gb = 1, Ram3To4Gb = 2, Ram4To6Gb = 3, Ram6GbPlus = 4 };

/// The member's name: the text of the crash-report key "device_tier".
std::string_view ToString(DeviceClass c);

class DeviceInfo {
public:
    static constexpr int MegabytesPerGigabyte = 1024;

    DeviceInfo() : deviceClass_(ClassFor(SystemMemorySize())) {}
    DeviceClass GetDeviceClass() const { return deviceClass_; }
    /// The system's memory in megabytes, read anew each time.
    static int SystemMemorySize();
    /// The platform's name, read anew each time.
    static std::string RuntimePlatform();
    /// Whole gigabytes rounded up: 1 or less, 2, 3, 4 to 5, 6 and above.
    static DeviceClass ClassFor(int megabytes);

private:
    DeviceClass deviceClass_;
};

}  // namespace Qorv::Devices

namespace Qorv::Utils {

struct DeviceUtils {
    /// A stable identifier of this machine (its system machine id), or empty when there is none.
    static std::string GetDeviceId();
    /// The two-letter region of the current locale; "US" when it names none.
    static std::string GetCurrentCountryCode();
};

}  // namespace Qorv::Utils

enum class TextureQuality { Full = 0, Half = 1, Quater = 2, OneEighth = 3, OneSixteenth = 4 };

class QualityPreset {
public:
    QualityPreset(std::string name, int memoryThreshold, int textureQualityLevel)
        : Name(std::move(name)), MemoryThreshold(memoryThreshold), TextureQualityLevel(textureQualityLevel) {}
    const std::string Name;
    int MemoryThreshold;
    int TextureQualityLevel;
    /// A negative value is refused with an error line.
    void SetMemoryThreshold(int megabytes);
    friend bool operator==(const QualityPreset& a, const QualityPreset& b) {
        return a.Name == b.Name && a.MemoryThreshold == b.MemoryThreshold &&
               a.TextureQualityLevel == b.TextureQualityLevel;
    }
};

class QualityController {
public:
    void AddQualityPreset(const QualityPreset& preset);
    /// Reads the memory size; picks nothing yet.
    void AutoDetectQualityPreset();
    const std::vector<QualityPreset>& Presets() const { return _qualityPresets; }

private:
    std::vector<QualityPreset> _qualityPresets;
};

class DeviceProfile {
public:
    DeviceProfile(std::string platform, int performanceLevel)
        : Platform(std::move(platform)), PerformanceLevel(performanceLevel) {}
    const std::string Platform;
    const int PerformanceLevel;
};
