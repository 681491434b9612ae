#pragma once
// Small widgets that animate by themselves or from their controls (wired in their templates):
// a pulsing height, a coin burst, a tap ripple, a slider that swaps its sprites, a pop-out
// settings menu, a bar of mechanic icons, and the canvas's reference resolution by ratio.
// The widgets' tweens belong to them: they stop when the widget is disabled.

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/pools/object_template.h"

/// Pulses its local height between startValue and endValue for ever.
class TweenScaleY final : public engine::Component {
public:
    float durationStart = 0.5f, durationEnd = 0.5f, delay = 0, startValue = 1, endValue = 1.1f;
    engine::Ease easeStart = engine::Ease::OutQuad, easeEnd = engine::Ease::OutQuad;
    bool autoStart = true;
    static void Describe(engine::Fields<TweenScaleY>& f);
    void Start() override;
    void OnDisable() override;
    void DoScale();
    void StopScaling();

private:
    engine::Routine Pulse();
};

/// Marks a group of scaling tweens; it has no behaviour of its own.
class MultipleTweenScale final : public engine::Component {
public:
    static void Describe(engine::Fields<MultipleTweenScale>&) {}
};

/// Bursts its pile of coins up to the counter: each coin grows, flies, turns and shrinks.
class CoinFlyUp final : public engine::Component {
public:
    engine::Ref<engine::Object> pileOfCoins;
    int coinsAmount = 0;
    engine::Ref<engine::Button> flyUpBtn;
    static void Describe(engine::Fields<CoinFlyUp>& f);
    void Start() override;
    void OnDisable() override;
    void CountCoins();

private:
    void Fly(engine::Object& coin, float delay);
    std::vector<engine::Vec3> initialPos;
    std::vector<engine::Quat> initialRotation;
};

/// A ripple where the screen is tapped: a copy of the sprite grows, fades and goes.
class TapScreenEffect final : public engine::Component {
public:
    Qorv::Pools::ObjectTemplate spriteTemplate;
    float scaleEndValue = 1.5f, scaleDuration = 0.25f, fadeDuration = 0.25f;
    engine::Ease ease = engine::Ease::OutQuad;
    static void Describe(engine::Fields<TapScreenEffect>& f);
    /// A tap at a screen point (pixels, y up).
    void TapHandler(engine::Vec2 screenPosition);
    void OnDisable() override;
};

/// Shows the on sprites for any value but 0, the off sprites for 0.
class SliderSpriteChange final : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> graphicImage, iconImage;
    engine::AssetPath onSprite, offSprite, onIcon, offIcon;
    static void Describe(engine::Fields<SliderSpriteChange>& f);
    void OnValueChanged(float value);
};

class SettingsMenuItem;

/// A main button (child 0) that pops its items (the other children) out along `spacing`.
class SettingsMenu final : public engine::Component {
public:
    engine::Vec2 spacing{0, -1.2f};
    float rotationDuration = 0.3f, expandDuration = 0.3f, collapseDuration = 0.3f, expandFadeDuration = 0.2f,
          collapseFadeDuration = 0.2f;
    engine::Ease rotationEase = engine::Ease::OutQuad, expandEase = engine::Ease::OutBack,
                 collapseEase = engine::Ease::InBack;
    engine::Event<bool> OnToggleMenu;
    static void Describe(engine::Fields<SettingsMenu>& f);
    void Start() override;
    void OnDisable() override;
    void ToggleMenu();
    void OnItemClick(int index);
    bool IsExpanded() const { return isExpanded; }

private:
    void ResetPositions();
    engine::Ref<engine::Object> mainButton;
    std::vector<engine::Ref<engine::Object>> menuItems;
    bool isExpanded = false;
    engine::Vec3 mainButtonPosition{0};
    int itemsCount = 0;
};

class SettingsMenuItem final : public engine::Component {
public:
    static void Describe(engine::Fields<SettingsMenuItem>& f);
    void Awake() override;
    void OnItemClick();
    engine::Ref<engine::Image> img;

private:
    engine::Ref<SettingsMenu> settingsMenu;
    int index = 0;
};

namespace MechanicBars {

enum class MechanicType { Draw = 0, Erase = 1, Scan = 2, Drag = 3, Choice = 4 };

class MechanicSlot final : public engine::Component {
public:
    MechanicType mechanicType = MechanicType::Draw;
    engine::Ref<engine::Component> activeImage;
    static void Describe(engine::Fields<MechanicSlot>& f);
    MechanicType GetMechanicType() const { return mechanicType; }
    void SetActive(bool active) {
        if (auto* image = activeImage.TryGet()) image->SetEnabled(active);
    }
};

class MechanicBar final : public engine::Component {
public:
    std::vector<engine::Ref<MechanicSlot>> mechanicSlots;
    static void Describe(engine::Fields<MechanicBar>& f) { f.Optional("mechanicSlots", &MechanicBar::mechanicSlots); }
    void SetMechanic(MechanicType type) {
        for (auto& s : mechanicSlots)
            if (auto* slot = s.TryGet()) slot->SetActive(slot->GetMechanicType() == type);
    }
};

}  // namespace MechanicBars

template <>
struct engine::EnumNames<MechanicBars::MechanicType> {
    using M = MechanicBars::MechanicType;
    static constexpr std::pair<const char*, M> entries[] = {
        {"Draw", M::Draw}, {"Erase", M::Erase}, {"Scan", M::Scan}, {"Drag", M::Drag}, {"Choice", M::Choice}};
};

namespace Game {

/// The canvas's reference resolution: 2048x1536 on a 4:3 screen, 1536x2048 on 3:4, else 1080x1920.
class CanvasAutoRatio final : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasAutoRatio>&) {}
    void Awake() override;
    static engine::Vec2 ReferenceFor(float width, float height);
};

}  // namespace Game
