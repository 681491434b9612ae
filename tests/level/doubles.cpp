/*
 * Holds the timed part of the test skeleton, the service registration that lasts as long as a
 * RecordingServices, and the registration of the component doubles. SetAnimation puts an entry on
 * a track, and Update moves it on and raises its onComplete.
 */
#include "level/doubles.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "framework/services/service_locator.h"

namespace level_test {

VisualFlow::Skeletal::TrackEntry& TestSkeleton::TestState::SetAnimation(int track, const std::string& animation,
                                                                        bool loop) {
    auto it = owner->lengths.find(animation);
    auto e = std::make_unique<Entry>();
    e->name = animation;
    e->duration = it == owner->lengths.end() ? 1.0f : it->second;
    e->loop = loop;
    // The track's earlier entry is destroyed here without raising onComplete, so a reference to it
    // must not be used afterwards.
    auto& slot = tracks[track];
    slot = std::move(e);
    return *slot;
}

void TestSkeleton::Update() {
    const float dt = engine::Time::DeltaTime() * ownScale * state.scale;
    for (auto& [track, e] : state.tracks) {
        if (!e) continue;
        // Read before time moves, so a single run reports its end once: with length 1, the step
        // from 0.9 to 1.0 fires and later steps do not.
        const bool wasComplete = e->IsComplete();
        e->time += dt;
        if (e->loop && e->time >= e->duration) {
            // The remainder is kept (1.05 of 1 becomes 0.05), and one update ends at most one
            // loop.
            e->time -= e->duration;  // a loop's end: it starts over
            e->onComplete.Invoke();
        } else if (!wasComplete && e->IsComplete()) {
            e->onComplete.Invoke();
        }
    }
}

const VisualFlow::Skeletal::Skin* TestSkeleton::TestBones::FindSkin(const std::string& name) const {
    auto it = owner->skinData.find(name);
    if (it == owner->skinData.end()) return nullptr;
    // The map entry is refilled on each lookup and keeps its address, so the returned pointer
    // outlives the call.
    auto& skin = owner->skins_[name];
    skin.name = name;
    skin.attachments.clear();
    for (std::size_t i = 0; i < it->second.size(); ++i)
        skin.attachments.push_back({static_cast<int>(i), it->second[i]});
    return &skin;
}

void TestSkeleton::TestBones::SetSkin(const std::string& name) {
    const auto* s = FindSkin(name);
    // An unknown name throws before the current skin is touched.
    if (!s) throw std::invalid_argument("no skin " + name);
    skin = *s;
}

RecordingServices::RecordingServices() {
    using Qorv::Services::ServiceLocator;
    // One object stands behind three interfaces, so the destructor has to remove each of them.
    ServiceLocator::Register<AudioService::IAudioService>(this);
    ServiceLocator::Register<VibrationService::IVibrationService>(this);
    ServiceLocator::Register<Qorv::Localization::ILocalizationService>(this);
}

RecordingServices::~RecordingServices() {
    using Qorv::Services::ServiceLocator;
    ServiceLocator::RemoveService<AudioService::IAudioService>();
    ServiceLocator::RemoveService<VibrationService::IVibrationService>();
    ServiceLocator::RemoveService<Qorv::Localization::ILocalizationService>();
}

void RegisterDoubles() {
    engine::ComponentRegistry::Register<TestGraphic>();
    engine::ComponentRegistry::Register<TestLabel>();
    engine::ComponentRegistry::Register<TestButton>();
    engine::ComponentRegistry::Register<TestSkeleton>();
}

}  // namespace level_test
