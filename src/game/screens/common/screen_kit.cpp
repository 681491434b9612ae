/*
 * Reaches the localization, dialog and audio services for the screens, checking each for null, so
 * a screen can call these helpers when a service is absent.
 */
#include "game/screens/common/screen_kit.h"

#include "framework/audio/audio_service.h"
#include "framework/dialogs/dialogs.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"

namespace Games::ScreenKit {

std::string Text(const std::string& key) {
    auto* localization = Qorv::Services::ServiceLocator::GetService<Qorv::Localization::ILocalizationService>();
    return localization ? localization->GetLocalizedString(key) : key;
}

void ShowNotice(GameContext& context, const std::string& key) {
    auto* dialogs = context.DialogManager();
    if (!dialogs) return;
    Qorv::UI::AutoHideNotificationDialog* notice = nullptr;
    // The text is set only when the call succeeds and hands back a dialog; otherwise the key is
    // not even looked up and the request is dropped, not queued.
    if (dialogs->TryShowModalDialogOnce(Framework::DialogId::GenericAutoHide, notice) && notice)
        notice->SetText(Text(key));
}

void PlaySound(GameContext& context, const char* name) {
    if (auto* audio = context.GetAudioService()) audio->PlaySound(name);
}

void StopSound(GameContext& context, const char* name) {
    if (auto* audio = context.GetAudioService()) audio->StopSound(name);
}

}  // namespace Games::ScreenKit
