#pragma once
// Vibration: a short, light haptic impulse for level actions and mechanics, honouring the
// player's setting. NativeVibration sits over IHaptics, the device's haptics: by default the
// engine's, which rumble where SDL finds a device and are reported to the driver either way.

#include <cstdint>
#include <memory>

#include "engine/audio/haptics.h"

namespace VibrationService {

/// The device's haptics: one light impulse, cancelling, and whether a vibrator exists.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void LightImpulse() = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

/// The engine's haptics (engine::Haptics).
class EngineHaptics final : public IHaptics {
public:
    void LightImpulse() override { engine::Haptics::Impulse(); }
    void Cancel() override { engine::Haptics::Cancel(); }
    bool HasVibrator() const override { return engine::Haptics::HasVibrator(); }
};

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void Play(std::int64_t milliseconds) = 0;
    virtual void PlayLoopDefault() = 0;
    virtual void PlayLoopStrong() = 0;
    virtual void PlayLoopWeak() = 0;
    virtual void Stop() = 0;
    virtual bool HasVibrator() = 0;
    virtual void SetEnable(bool enable) = 0;
};

/// Every play is the same single light impulse (the duration is not used), and only while
/// enabled; Stop cancels whether enabled or not.
class NativeVibration final : public IVibrationService {
public:
    explicit NativeVibration(std::shared_ptr<IHaptics> haptics = std::make_shared<EngineHaptics>())
        : haptics_(std::move(haptics)) {}
    void Play(std::int64_t) override { Impulse(); }
    void PlayLoopDefault() override { Impulse(); }
    void PlayLoopStrong() override { PlayLoopDefault(); }
    void PlayLoopWeak() override { PlayLoopDefault(); }
    void Stop() override { haptics_->Cancel(); }
    bool HasVibrator() override { return haptics_->HasVibrator(); }
    void SetEnable(bool enable) override { enabled = enable; }
    bool Enabled() const { return enabled; }

private:
    void Impulse() {
        if (enabled) haptics_->LightImpulse();
    }
    std::shared_ptr<IHaptics> haptics_;
    bool enabled = true;
};

}  // namespace VibrationService
