#pragma once
// What the level actions ask of the things on screen: pictures they tint, hide, swap or re-sort,
// labels they write, buttons they listen to, sound sources and legacy clips. Each is a small
// component contract; the renderer's, the UI's and the audio's components answer it through a
// thin bridge each beside them (flow/sprite_graphic.h, flow/ui_bridges.h).

#include <string>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace VisualFlow {

/// A picture: a sprite, a UI image, a skeleton's renderer. Enabling the component shows it.
class Graphic : public engine::Component, public engine::ColorTarget {
public:
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    // Fades and colour tweens act on it.
    engine::Color TweenColor() const override { return GetColor(); }
    void SetTweenColor(const engine::Color& color) override { SetColor(color); }

    virtual engine::AssetPath GetSprite() const { return {}; }
    virtual void SetSprite(const engine::AssetPath& sprite) { (void)sprite; }
    virtual void SetSortingLayer(const std::string& layer) { (void)layer; }
    virtual void SetSortingOrder(int order) { (void)order; }
    /// Images drawn by fill amount, 0 to 1.
    virtual void SetFillAmount(float amount) { (void)amount; }
};

/// A rich-text label of the UI.
class TextLabel : public engine::Component {
public:
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

/// A UI button. A disabled button component ignores clicks.
class Button : public engine::Component {
public:
    virtual engine::Event<>& OnClick() = 0;
};

/// A sound source placed in the scene.
class AudioSource : public engine::Component {
public:
    virtual void SetClip(const engine::AssetPath& clip) = 0;
    virtual void Play() = 0;
};

/// The engine's legacy clip player: clips by name.
class LegacyAnimation : public engine::Component {
public:
    enum class WrapMode { Default, Once, Loop };
    /// Seconds; a clip it does not have is an error.
    virtual float ClipLength(const std::string& clip) const = 0;
    virtual void SetLegacy(const std::string& clip, bool legacy) = 0;
    virtual void SetWrapMode(const std::string& clip, WrapMode mode) = 0;
    virtual void Play(const std::string& clip) = 0;
};

}  // namespace VisualFlow
