#pragma once
// The shared services the level actions use: sounds, vibration, localized texts and the hint's
// notification dialog. They are looked up in the ServiceLocator at the moment of use and never
// stored; a run that needs one that is not registered fails with a MissingService fault, which its
// parent node handles. The composition root registers them before any level runs.

#include <stdexcept>
#include <string>

#include "framework/audio/audio_service.h"
#include "framework/devices/vibration.h"
#include "framework/localization/localization.h"

namespace Qorv::UI {
class DialogManager;
class NotificationOkDialog;
}  // namespace Qorv::UI

namespace VisualFlow {

class MissingService : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelServices {
public:
    /// Named sounds on the sound-effect bus.
    static AudioService::IAudioService& Audio();
    static VibrationService::IVibrationService& Vibration();
    /// Always a text: a missing identifier comes back as the service's own "Missing ..." form.
    static Qorv::Localization::ILocalizationService& Texts();
    static Qorv::UI::DialogManager& Dialogs();
    /// Shows the hint's notification dialog unless one is showing (then null).
    static Qorv::UI::NotificationOkDialog* ShowHintNotification();
};

}  // namespace VisualFlow
