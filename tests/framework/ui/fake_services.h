/*
 * Puts recording localization and audio services, and the pool service, into the global service
 * locator for as long as one Services object lives. A test holds that object as a member, lets the
 * code under test look the services up by interface, and reads the records through the shared
 * pointers kept in it. Because the locator is shared by the whole process, the destructor takes
 * out the same three interfaces the constructor put in.
 */
#pragma once
// The services screens and dialogs look up, as stand-ins that record what they were asked; and the
// engine's real UI components, registered for the templates.

#include <algorithm>
#include <vector>

#include "engine/register_components.h"
#include "framework/audio/audio_service.h"
#include "framework/localization/localization.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"

namespace fake_services {

struct Localization : Qorv::Localization::ILocalizationService {
    std::vector<Qorv::Localization::ILocalizable*> listeners;
    int registrations = 0;
    Qorv::Localization::SystemLanguage CurrentLanguage() const override {
        return Qorv::Localization::SystemLanguage::English;
    }
    // Calls the listener back before returning, so it hears the current language as part of
    // registering. Duplicates are not filtered: the same pointer twice gives two entries and a
    // count of 2.
    void Register(Qorv::Localization::ILocalizable* l) override {
        ++registrations;
        listeners.push_back(l);
        l->OnLocalizing(CurrentLanguage());
    }
    // Erases every entry equal to the pointer, so one call undoes repeated registrations. The
    // registrations count is not lowered; it tells how often Register ran, not who is listening
    // now.
    void Unregister(Qorv::Localization::ILocalizable* l) override { std::erase(listeners, l); }
    void SetLanguage(Qorv::Localization::SystemLanguage) override {}
    bool SupportLanguage(Qorv::Localization::SystemLanguage) const override { return true; }
    void ApplyCurrentLanguage() override {}
    std::string GetLocalizedString(const std::string& id) const override { return "<" + id + ">"; }
    std::string GetLocalizedString(const std::string& id, const std::vector<std::string>&) const override {
        return "<" + id + ">";
    }
    void ClearListeners() override { listeners.clear(); }
};

struct Audio : AudioService::IAudioService {
    std::vector<std::string> played;
    float SoundVol() const override { return 1; }
    float MusicVol() const override { return 1; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    void StopSound(const std::string&) override {}
    void SetSoundVol(float) override {}
    void SetMusicVol(float) override {}
    void SetSoundVolByBus(const std::string&, float) override {}
    float GetCurrentVol(const std::string&) const override { return 1; }
};

/// Registers the UI components and the services; forgets the services again when it goes.
struct Services {
    // Held by concrete type as well as in the locator, so a test can read listeners and played
    // without a cast.
    std::shared_ptr<Localization> localization = std::make_shared<Localization>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
    Services() {
        engine_layer::RegisterUiComponents();
        Qorv::Services::ServiceLocator::Register<Qorv::Localization::ILocalizationService>(localization);
        Qorv::Services::ServiceLocator::Register<AudioService::IAudioService>(audio);
        Qorv::Services::ServiceLocator::Register<Qorv::Pools::IPoolService>(
            std::make_shared<Qorv::Pooling::InternalPoolService>());
    }
    ~Services() {
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
        Qorv::Services::ServiceLocator::RemoveService<AudioService::IAudioService>();
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Pools::IPoolService>();
        // The pool manager is reached through a static singleton outside the locator, so it needs
        // its own reset.
        Qorv::Util::UnitySingleton<Qorv::Pooling::PoolManager>::Forget();
    }
};

}  // namespace fake_services
