/*
 * Doubles that store what level code does to them in public fields, where a test reads it back;
 * nothing is drawn or played. The graphic, label, button and skeleton are scene components, while
 * RecordingServices answers for sound, vibration and texts at once. TestSkeleton hands out a state
 * with the tracks and a set of bones, both pointing back to it for the declared lengths and skins.
 * Its time passes only in Update.
 */
#pragma once
// Stand-ins for the pictures, labels, buttons, skeletons and services the level actions use.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "level/flow/graphics.h"
#include "level/flow/level_services.h"
#include "level/flow/skeleton_runtime.h"

namespace level_test {

// Keeps the last value given to each setter. Layer, order and fill have no getter here, so tests
// read the fields; a template can set the color only.
class TestGraphic final : public VisualFlow::Graphic {
public:
    static void Describe(engine::Fields<TestGraphic>& f) { f.Optional("color", &TestGraphic::color); }
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
    engine::AssetPath GetSprite() const override { return sprite; }
    void SetSprite(const engine::AssetPath& s) override { sprite = s; }
    void SetSortingLayer(const std::string& l) override { layer = l; }
    void SetSortingOrder(int o) override { order = o; }
    void SetFillAmount(float a) override { fill = a; }
    engine::Color color;
    engine::AssetPath sprite;
    std::string layer;
    int order = 0;
    float fill = 0;
};

class TestLabel final : public VisualFlow::TextLabel {
public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override {
        text = t;
        history.push_back(t);
    }
    std::string text;
    // Every SetText call in order, repeats included, so a test can see texts that were replaced
    // later.
    std::vector<std::string> history;
};

class TestButton final : public VisualFlow::Button {
public:
    // Hands out the very event that Press raises, so a test's press reaches the handlers the level
    // added.
    engine::Event<>& OnClick() override { return click; }
    /// A press: a disabled button ignores it.
    void Press() {
        if (IsActiveAndEnabled()) click.Invoke();
    }
    engine::Event<> click;
};

/// A skeleton whose animations have set lengths (1 s unless told), stepped by its Update.
class TestSkeleton final : public VisualFlow::Skeletal::SkeletonAnimation {
public:
    static void Describe(engine::Fields<TestSkeleton>& f) {
        f.Optional("lengths", &TestSkeleton::lengths);
        // The template key skins fills skinData; skins_ is filled later, by FindSkin.
        f.Optional("skins", &TestSkeleton::skinData);
    }
    struct Entry final : VisualFlow::Skeletal::TrackEntry {
        std::string name;
        float duration = 1, time = 0;
        bool loop = false;
        std::string AnimationName() const override { return name; }
        float AnimationDuration() const override { return duration; }
        // A single run stays complete once its time is reached, while Update takes a looping entry
        // back by one length. A length of 0 is complete from the start, so onComplete fires for it
        // only when it loops.
        bool IsComplete() const override { return time >= duration; }
    };
    struct TestState final : VisualFlow::Skeletal::AnimationState {
        // Must be set before SetAnimation, which looks up the animation's length through it.
        TestSkeleton* owner = nullptr;
        // Ordered by track number, which is the order Update steps them in. A finished entry stays
        // here until its track is set again.
        std::map<int, std::unique_ptr<Entry>> tracks;
        float scale = 1;
        VisualFlow::Skeletal::TrackEntry& SetAnimation(int track, const std::string& animation, bool loop) override;
        VisualFlow::Skeletal::TrackEntry* GetCurrent(int track) override {
            auto it = tracks.find(track);
            // Null for a track that was never set; a finished animation is still the current one.
            return it == tracks.end() ? nullptr : it->second.get();
        }
        float TimeScale() const override { return scale; }
        void SetTimeScale(float s) override { scale = s; }
    };
    struct TestBones final : VisualFlow::Skeletal::Skeleton {
        TestSkeleton* owner = nullptr;
        VisualFlow::Skeletal::Skin skin;
        // Both setup pose calls raise this one counter, so it tells how often a pose was reset but
        // not which call did it.
        int setupPoses = 0;
        const VisualFlow::Skeletal::Skin* FindSkin(const std::string& name) const override;
        // Any name that begins with ev_ counts as an event of the skeleton: ev_step is found, step
        // is not.
        bool HasEvent(const std::string& name) const override { return name.rfind("ev_", 0) == 0; }
        void SetSkin(const VisualFlow::Skeletal::Skin& s) override { skin = s; }
        void SetSkin(const std::string& name) override;
        void SetSlotsToSetupPose() override { ++setupPoses; }
        void SetToSetupPose() override { ++setupPoses; }
    };

    // The back pointers are tied here because the state and the bones read lengths and skins from
    // their owner.
    TestSkeleton() {
        state.owner = this;
        bones.owner = this;
    }
    VisualFlow::Skeletal::AnimationState& State() override { return state; }
    VisualFlow::Skeletal::Skeleton& GetSkeleton() override { return bones; }
    void ApplyState() override { ++applied; }
    float TimeScale() const override { return ownScale; }
    void SetTimeScale(float s) override { ownScale = s; }
    void SetRendererEnabled(bool e) override { rendererOn = e; }
    bool RendererEnabled() const override { return rendererOn; }
    void SetColor(engine::Color c) override { color = c; }
    void SetSortingOrder(int o) override { order = o; }
    void Update() override;
    // Raises the event by hand: neither HasEvent nor the tracks are asked, so a test can send any
    // name at any moment.
    void Fire(const std::string& event) { state.onEvent.Invoke({event}); }

    std::map<std::string, float> lengths;                      // animation -> seconds
    std::map<std::string, std::vector<std::string>> skinData;  // skin -> attachment names (slot = index)
    TestState state;
    TestBones bones;
    // Update multiplies this with the state's own scale: 2 here and 0.5 there give normal speed,
    // and 0 in either one stops every track.
    float ownScale = 1;
    bool rendererOn = true;
    engine::Color color;
    int order = 0, applied = 0;

private:
    // Owns the skins FindSkin returns pointers to, one for each name that was found.
    mutable std::map<std::string, VisualFlow::Skeletal::Skin> skins_;
};

/// What the level asked of the services, registered in the ServiceLocator while it lives.
struct RecordingServices final : AudioService::IAudioService,
                                 VibrationService::IVibrationService,
                                 Qorv::Localization::ILocalizationService {
    RecordingServices();
    ~RecordingServices() override;
    // sounds
    float SoundVol() const override { return 1; }
    float MusicVol() const override { return 1; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    void StopSound(const std::string& name) override { stopped.push_back(name); }
    // Volume changes are dropped, and the getters go on answering 1.
    void SetSoundVol(float) override {}
    void SetMusicVol(float) override {}
    void SetSoundVolByBus(const std::string&, float) override {}
    float GetCurrentVol(const std::string&) const override { return 1; }
    // vibration
    void Play(std::int64_t ms) override { vibrations.push_back(ms); }
    // The three loop strengths share one counter, so a test sees that a loop was asked for but not
    // which. Stop leaves no record.
    void PlayLoopDefault() override { ++taps; }
    void PlayLoopStrong() override { ++taps; }
    void PlayLoopWeak() override { ++taps; }
    void Stop() override {}
    // Reports no vibrator, yet Play and the loops still record a call that comes.
    bool HasVibrator() override { return false; }
    void SetEnable(bool) override {}
    // texts
    Qorv::Localization::SystemLanguage CurrentLanguage() const override {
        return Qorv::Localization::SystemLanguage::English;
    }
    void Register(Qorv::Localization::ILocalizable*) override {}
    void Unregister(Qorv::Localization::ILocalizable*) override {}
    void SetLanguage(Qorv::Localization::SystemLanguage) override {}
    bool SupportLanguage(Qorv::Localization::SystemLanguage) const override { return true; }
    void ApplyCurrentLanguage() override {}
    std::string GetLocalizedString(const std::string& id) const override {
        auto it = texts.find(id);
        // An id without a text gives a visible marker instead of failing: hello becomes "Missing
        // hello English".
        return it == texts.end() ? "Missing " + id + " English" : it->second;
    }
    // The arguments are ignored, so a text with placeholders comes back unfilled.
    std::string GetLocalizedString(const std::string& id, const std::vector<std::string>&) const override {
        return GetLocalizedString(id);
    }
    void ClearListeners() override {}

    std::vector<std::string> played, stopped;
    std::vector<std::int64_t> vibrations;
    int taps = 0;
    std::map<std::string, std::string> texts;
};

// Covers the four component doubles; RecordingServices is no component and registers itself when
// it is built.
void RegisterDoubles();

}  // namespace level_test
