/*
 * Provides small UI components with public fields, recording localization and audio services, and
 * a Services object that registers them all. Each component names itself through kTypeName and
 * lists its fields in Describe, which is how code that knows only names can reach them. Services
 * must be built before anything looks up a component type or a service, because the registry and
 * the locator are global. Its destructor removes the three services and resets the pool manager
 * singleton.
 */
#pragma once
// Stand-ins for the engine's UI components, by the class and field names the framework's screens
// reach them through; and the services screens and dialogs look up.

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "framework/audio/audio_service.h"
#include "framework/localization/localization.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"

namespace fake_ui {

// The name given in Describe is the one outside code uses, so renaming the C++ member alone is
// harmless while changing the string is not.
struct Canvas : engine::Component {
    static constexpr const char* kTypeName = "Canvas";
    int sortingOrder = 0;
    static void Describe(engine::Fields<Canvas>& f) { f.Optional("sortingOrder", &Canvas::sortingOrder); }
};
struct CanvasGroup : engine::Component {
    static constexpr const char* kTypeName = "CanvasGroup";
    // Starts fully visible and accepting input, so a group that nobody has touched does not look
    // hidden.
    float alpha = 1;
    bool interactable = true, blocksRaycasts = true;
    static void Describe(engine::Fields<CanvasGroup>& f) {
        f.Optional("alpha", &CanvasGroup::alpha);
        f.Optional("interactable", &CanvasGroup::interactable);
        f.Optional("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};
struct GraphicRaycaster : engine::Component {
    static constexpr const char* kTypeName = "GraphicRaycaster";
    // Has no fields of its own to describe; the type exists so that it can be added and found by
    // name.
    static void Describe(engine::Fields<GraphicRaycaster>&) {}
};
struct Label : engine::Component {
    static constexpr const char* kTypeName = "Label";
    std::string text;
    static void Describe(engine::Fields<Label>& f) { f.Optional("text", &Label::text); }
};
struct Button : engine::Component {
    static constexpr const char* kTypeName = "Button";
    bool interactable = true;
    engine::EventList onClick;
    // Click is described as a method next to the fields, so it can be called by name as well as
    // directly.
    static void Describe(engine::Fields<Button>& f) {
        f.Optional("interactable", &Button::interactable);
        f.Optional("onClick", &Button::onClick);
        f.Method("Click", &Button::Click);
    }
    // Goes through the same gate a player's press would: with interactable false the listeners do
    // not run, so a test can check that a disabled button is inert.
    void Click() {
        if (interactable) onClick.Invoke();
    }
};

// Always reports English and ignores SetLanguage, so a listener is told of a language only when it
// registers.
struct Localization : Qorv::Localization::ILocalizationService {
    std::vector<Qorv::Localization::ILocalizable*> listeners;
    int registrations = 0;
    Qorv::Localization::SystemLanguage CurrentLanguage() const override {
        return Qorv::Localization::SystemLanguage::English;
    }
    // The entry is stored before the callback, so a listener that unregisters itself inside
    // OnLocalizing is found and removed.
    void Register(Qorv::Localization::ILocalizable* l) override {
        ++registrations;
        listeners.push_back(l);
        l->OnLocalizing(CurrentLanguage());
    }
    void Unregister(Qorv::Localization::ILocalizable* l) override { std::erase(listeners, l); }
    void SetLanguage(Qorv::Localization::SystemLanguage) override {}
    bool SupportLanguage(Qorv::Localization::SystemLanguage) const override { return true; }
    void ApplyCurrentLanguage() override {}
    std::string GetLocalizedString(const std::string& id) const override { return "<" + id + ">"; }
    // The arguments are dropped, so the result shows which id was asked for but not what was
    // filled in.
    std::string GetLocalizedString(const std::string& id, const std::vector<std::string>&) const override {
        return "<" + id + ">";
    }
    void ClearListeners() override { listeners.clear(); }
};

struct Audio : AudioService::IAudioService {
    // Names in the order they were played, repeats included; StopSound takes nothing out.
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

/// Registers the stand-ins and the services; forgets them again when it goes.
struct Services {
    std::shared_ptr<Localization> localization = std::make_shared<Localization>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
    // Component types go in first, then the services. The localization and audio objects are
    // shared with the locator, so what the code under test does to them shows up in the members
    // here.
    Services() {
        engine::ComponentRegistry::Register<Canvas>();
        engine::ComponentRegistry::Register<CanvasGroup>();
        engine::ComponentRegistry::Register<GraphicRaycaster>();
        engine::ComponentRegistry::Register<Label>();
        engine::ComponentRegistry::Register<Button>();
        Qorv::Services::ServiceLocator::Register<Qorv::Localization::ILocalizationService>(localization);
        Qorv::Services::ServiceLocator::Register<AudioService::IAudioService>(audio);
        Qorv::Services::ServiceLocator::Register<Qorv::Pools::IPoolService>(
            std::make_shared<Qorv::Pooling::InternalPoolService>());
    }
    ~Services() {
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
        Qorv::Services::ServiceLocator::RemoveService<AudioService::IAudioService>();
        Qorv::Services::ServiceLocator::RemoveService<Qorv::Pools::IPoolService>();
        // Without this the static singleton would outlive the test that created its pool manager.
        Qorv::Util::UnitySingleton<Qorv::Pooling::PoolManager>::Forget();
    }
};

}  // namespace fake_ui
