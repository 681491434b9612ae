/*
 * Sorts the machine into a memory class from SDL's RAM figure, reads its id and region from the
 * system, and keeps a list of distinct quality presets. The device queries hold no state: each
 * call asks SDL, the file system or the environment again.
 */
#include "framework/devices/device_info.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>

#include "engine/core/log.h"

namespace Qorv::Devices {

std::string_view ToString(DeviceClass c) {
    switch (c) {
        case DeviceClass::RamUnder2Gb:
            return "RamUnder2Gb";
        case DeviceClass::Ram2To3Gb:
            return "Ram2To3Gb";
        case DeviceClass::Ram3To4Gb:
            return "Ram3To4Gb";
        case DeviceClass::Ram4To6Gb:
            return "Ram4To6Gb";
        case DeviceClass::Ram6GbPlus:
            return "Ram6GbPlus";
    }
    return "RamUnder2Gb";
}

int DeviceInfo::SystemMemorySize() { return SDL_GetSystemRAM(); }

std::string DeviceInfo::RuntimePlatform() { return SDL_GetPlatform(); }

DeviceClass DeviceInfo::ClassFor(int megabytes) {
    // The division is done in float so that the fraction survives until the rounding up: 2048 MB
    // is exactly 2 and gives Ram2To3Gb, while 3700 MB is about 3.6, becomes 4 and gives Ram4To6Gb.
    const int gigabytes = static_cast<int>(std::ceil(static_cast<float>(megabytes) / MegabytesPerGigabyte));
    if (gigabytes <= 1) return DeviceClass::RamUnder2Gb;
    if (gigabytes == 2) return DeviceClass::Ram2To3Gb;
    if (gigabytes == 3) return DeviceClass::Ram3To4Gb;
    if (gigabytes <= 5) return DeviceClass::Ram4To6Gb;
    return DeviceClass::Ram6GbPlus;
}

}  // namespace Qorv::Devices

namespace Qorv::Utils {

std::string DeviceUtils::GetDeviceId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

std::string DeviceUtils::GetCurrentCountryCode() {
    // "en_GB.UTF-8" -> "GB"; a locale without a region ("C", "POSIX") gives "US".
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        std::string locale(value);
        auto underscore = locale.find('_');
        // The first variable with a value decides alone: LC_ALL=C gives "US" even when LANG is
        // en_GB.UTF-8. Two characters must follow the underscore, so "en_G" stops here too.
        if (underscore == std::string::npos || locale.size() < underscore + 3) break;
        std::string region = locale.substr(underscore + 1, 2);
        if (std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return region;
        break;
    }
    engine::Log::Error("The current culture names no region");
    return "US";
}

}  // namespace Qorv::Utils

void QualityPreset::SetMemoryThreshold(int megabytes) {
    if (megabytes < 0) {
        engine::Log::Error("Memory cannot be less than zero");
        return;
    }
    MemoryThreshold = megabytes;
}

void QualityController::AddQualityPreset(const QualityPreset& preset) {
    // Equality covers all three fields, so a preset with a known name but another threshold is
    // still added.
    if (std::find(_qualityPresets.begin(), _qualityPresets.end(), preset) == _qualityPresets.end())
        _qualityPresets.push_back(preset);
}

void QualityController::AutoDetectQualityPreset() { (void)Qorv::Devices::DeviceInfo::SystemMemorySize(); }
