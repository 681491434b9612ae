#pragma once
// The UI's and the audio's components seen by the level actions. Each bridge sits beside the
// engine component it speaks for, on the same object, and is what the actions' references name:
//
//     - name: Fill
//       components: {RectTransform: {...}, Image: {sprite: ui/bar.svg, type: filled}, ImageGraphic: {}}
//     - name: Text
//       components: {RectTransform: {...}, Label: {fontSize: 44}, LabelText: {}}
//     - name: Yes
//       components: {RectTransform: {...}, Image: {...}, Button: {}, ButtonClicks: {}}
//     - name: Hum
//       components: {AudioSource: {clip: Sfx_humming}, SoundSource: {}}
//     - name: Door
//       components: {LegacyAnimation: {clips: [...]}, LegacyClips: {}}

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/legacy_animation.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/flow/graphics.h"

namespace VisualFlow {

/// A UI image: tint, picture and fill amount. Disabling it hides the image.
class ImageGraphic final : public Graphic {
public:
    static void Describe(engine::Fields<ImageGraphic>& f) { (void)f; }
    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
    engine::AssetPath GetSprite() const override;
    void SetSprite(const engine::AssetPath& sprite) override;
    void SetFillAmount(float amount) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Image& Picture() const;
};

/// A skeleton's renderer as a picture: its tint and sorting order (fades act on it). Disabling it
/// hides the figure.
class SkeletonPicture final : public Graphic {
public:
    static void Describe(engine::Fields<SkeletonPicture>& f) { (void)f; }
    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
    void SetSortingLayer(const std::string& layer) override;
    void SetSortingOrder(int order) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SkeletonAnimation& Figure() const;
};

/// A UI label: its rich text.
class LabelText final : public TextLabel {
public:
    static void Describe(engine::Fields<LabelText>& f) { (void)f; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    engine::Label& Text() const;
};

/// A UI button's clicks. While this component is disabled the button is not interactable and its
/// clicks are not passed on.
class ButtonClicks final : public Button {
public:
    static void Describe(engine::Fields<ButtonClicks>& f) { (void)f; }
    engine::Event<>& OnClick() override { return click_; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Button* Control() const;
    void Clicked();
    engine::Event<> click_;
    engine::Connection hooked_{};
};

/// A sound source in the scene.
class SoundSource final : public AudioSource {
public:
    static void Describe(engine::Fields<SoundSource>& f) { (void)f; }
    void SetClip(const engine::AssetPath& clip) override;
    void Play() override;

private:
    engine::AudioSource& Source() const;
};

/// The engine's legacy clip player.
class LegacyClips final : public LegacyAnimation {
public:
    static void Describe(engine::Fields<LegacyClips>& f) { (void)f; }
    float ClipLength(const std::string& clip) const override;
    void SetLegacy(const std::string& clip, bool legacy) override;
    void SetWrapMode(const std::string& clip, WrapMode mode) override;
    void Play(const std::string& clip) override;

private:
    engine::LegacyAnimation& Clips() const;
    engine::AnimationClip& Clip(const std::string& clip) const;
};

}  // namespace VisualFlow
