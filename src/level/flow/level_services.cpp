/*
 * Resolves each service at the call through one throwing lookup, so callers receive a reference
 * and need no null check.
 */
#include "level/flow/level_services.h"

#include "framework/dialogs/dialogs.h"
#include "framework/services/service_locator.h"

namespace VisualFlow {
namespace {

template <class T>
T& Require(const char* name) {
    T* service = Qorv::Services::ServiceLocator::GetService<T>();
    // The name serves only the message: "audio" gives "no audio service is registered".
    if (!service) throw MissingService(std::string("no ") + name + " service is registered");
    return *service;
}

}  // namespace

AudioService::IAudioService& LevelServices::Audio() { return Require<AudioService::IAudioService>("audio"); }

VibrationService::IVibrationService& LevelServices::Vibration() {
    return Require<VibrationService::IVibrationService>("vibration");
}

Qorv::Localization::ILocalizationService& LevelServices::Texts() {
    return Require<Qorv::Localization::ILocalizationService>("localization");
}

Qorv::UI::DialogManager& LevelServices::Dialogs() { return Require<Qorv::UI::DialogManager>("dialog"); }

Qorv::UI::NotificationOkDialog* LevelServices::ShowHintNotification() {
    Qorv::UI::NotificationOkDialog* dialog = nullptr;
    // A refused show returns null whatever the call left in dialog, while an unregistered dialog
    // manager throws from Dialogs before it.
    if (!Dialogs().TryShowModalDialogOnce(Framework::DialogId::Hint, dialog)) return nullptr;
    return dialog;
}

}  // namespace VisualFlow
