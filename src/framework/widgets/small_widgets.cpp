#include "framework/widgets/small_widgets.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/widgets/aspect_ratio.h"

using Qorv::UI::Ease;
using Qorv::UI::Tween;
using Qorv::UI::UiBridge;

// ---- pulse

void TweenScaleY::Describe(engine::Fields<TweenScaleY>& f) {
    f.Optional("durationStart", &TweenScaleY::durationStart);
    f.Optional("durationEnd", &TweenScaleY::durationEnd);
    f.Optional("delay", &TweenScaleY::delay);
    f.Optional("startValue", &TweenScaleY::startValue);
    f.Optional("endValue", &TweenScaleY::endValue);
    f.Optional("easeStart", &TweenScaleY::easeStart);
    f.Optional("easeEnd", &TweenScaleY::easeEnd);
    f.Optional("autoStart", &TweenScaleY::autoStart);
    f.Method("DoScale", &TweenScaleY::DoScale);
    f.Method("StopScaling", &TweenScaleY::StopScaling);
}

void TweenScaleY::Start() {
    if (autoStart) DoScale();
}

void TweenScaleY::DoScale() {
    StopAllRoutines();
    StartRoutine(Pulse());
}

void TweenScaleY::StopScaling() {
    StopAllRoutines();
    GetObject().SetLocalScale(engine::Vec3(1));
}

engine::Routine TweenScaleY::Pulse() {
    engine::Ref<engine::Object> self = ObjectRef();
    auto setY = [self](float y) {
        if (auto* o = self.TryGet()) o->SetLocalScale({o->LocalScale().x, y, o->LocalScale().z});
    };
    if (delay > 0) co_yield engine::wait::Seconds(delay);
    for (;;) {
        float from = GetObject().LocalScale().y;
        co_yield engine::wait::Run(Tween(from, endValue, durationStart, easeStart, setY));
        co_yield engine::wait::Run(Tween(endValue, startValue, durationEnd, easeEnd, setY));
        if (delay > 0) co_yield engine::wait::Seconds(delay);
    }
}

// ---- coins

void CoinFlyUp::Describe(engine::Fields<CoinFlyUp>& f) {
    f.Optional("pileOfCoins", &CoinFlyUp::pileOfCoins);
    f.Optional("coinsAmount", &CoinFlyUp::coinsAmount);
    f.Optional("flyUpBtn", &CoinFlyUp::flyUpBtn);
    f.Method("CountCoins", &CoinFlyUp::CountCoins);
}

void CoinFlyUp::Start() {
    if (coinsAmount == 0) coinsAmount = 10;
    initialPos.assign(static_cast<std::size_t>(coinsAmount), engine::Vec3(0));
    initialRotation.assign(static_cast<std::size_t>(coinsAmount), engine::Quat(1, 0, 0, 0));
    if (auto* pile = pileOfCoins.TryGet())
        for (std::size_t k = 0; k < pile->ChildCount() && k < initialPos.size(); ++k) {
            initialPos[k] = pile->Child(k)->LocalPosition();
            initialRotation[k] = pile->Child(k)->LocalRotation();
        }
}

void CoinFlyUp::CountCoins() {
    auto* pile = pileOfCoins.TryGet();
    if (!pile) return;
    pile->SetActive(true);
    for (std::size_t k = 0; k < pile->ChildCount(); ++k)
        StartRoutine(Fly(engine::Ref<engine::Object>(pile->Child(k)), 0.1f * static_cast<float>(k)));
}

engine::Routine CoinFlyUp::Fly(engine::Ref<engine::Object> coin, float delay) {
    // Positions are the coin's local position in units (400, 840 reference pixels).
    const engine::Vec3 target{4.0f, 8.4f, 0};
    if (delay > 0) co_yield engine::wait::Seconds(delay);
    co_yield engine::wait::Run(Tween(0, 1, 0.3f, Ease::OutBack, [coin](float s) {
        if (auto* c = coin.TryGet()) c->SetLocalScale(engine::Vec3(s));
    }));
    co_yield engine::wait::Seconds(0.2f);
    auto* c = coin.TryGet();
    if (!c) co_return;
    engine::Vec3 from = c->LocalPosition();
    engine::Quat turn = c->LocalRotation();
    co_yield engine::wait::Run(Tween(0, 1, 0.8f, Ease::InBack, [coin, from, target, turn](float t) {
        if (auto* o = coin.TryGet()) {
            o->SetLocalPosition(from + (target - from) * t);
            o->SetLocalRotation(glm::slerp(turn, engine::Quat(1, 0, 0, 0), std::min(1.0f, t * 1.6f)));
        }
    }));
    co_yield engine::wait::Seconds(0.2f);
    co_yield engine::wait::Run(Tween(1, 0, 0.3f, Ease::OutBack, [coin](float s) {
        if (auto* o = coin.TryGet()) o->SetLocalScale(engine::Vec3(s));
    }));
}

// ---- tap ripple

void TapScreenEffect::Describe(engine::Fields<TapScreenEffect>& f) {
    f.Optional("spriteTemplate", &TapScreenEffect::spriteTemplate);
    f.Optional("scaleEndValue", &TapScreenEffect::scaleEndValue);
    f.Optional("scaleDuration", &TapScreenEffect::scaleDuration);
    f.Optional("fadeDuration", &TapScreenEffect::fadeDuration);
    f.Optional("ease", &TapScreenEffect::ease);
}

void TapScreenEffect::TapHandler(engine::Vec2 screenPosition) {
    if (!spriteTemplate) return;
    engine::Vec3 world{0};
    if (auto* camera = engine::Camera::Main()) world = camera->ScreenToWorld(screenPosition);
    world.z = 0;
    engine::Object& copy = spriteTemplate.Instantiate(&GetObject(), world);
    StartRoutine(Ripple(engine::Ref<engine::Object>(copy)));
}

engine::Routine TapScreenEffect::Ripple(engine::Ref<engine::Object> copy) {
    auto* c = copy.TryGet();
    if (!c) co_return;
    engine::Vec3 start = c->LocalScale();
    co_yield engine::wait::Run(Tween(0, 1, scaleDuration, ease, [copy, start, this](float t) {
        if (auto* o = copy.TryGet()) o->SetLocalScale(start + (engine::Vec3(scaleEndValue) - start) * t);
    }));
    engine::Ref<engine::Component> sprite(copy.TryGet() ? UiBridge::Find(*copy.TryGet(), "SpriteRenderer") : nullptr);
    co_yield engine::wait::Run(
        Tween(1, 0, fadeDuration, Ease::Linear, [sprite](float a) { UiBridge::SetAlpha(sprite.TryGet(), a); }));
    if (auto* o = copy.TryGet()) o->GetWorld().Destroy(o);
}

// ---- slider sprites

void SliderSpriteChange::Describe(engine::Fields<SliderSpriteChange>& f) {
    f.Optional("slider", &SliderSpriteChange::slider);
    f.Optional("graphicImage", &SliderSpriteChange::graphicImage);
    f.Optional("onSprite", &SliderSpriteChange::onSprite);
    f.Optional("offSprite", &SliderSpriteChange::offSprite);
    f.Optional("iconImage", &SliderSpriteChange::iconImage);
    f.Optional("onIcon", &SliderSpriteChange::onIcon);
    f.Optional("offIcon", &SliderSpriteChange::offIcon);
    f.Method("OnValueChanged", &SliderSpriteChange::OnValueChanged);
}

void SliderSpriteChange::OnValueChanged(float value) {
    bool on = value != 0;
    if (auto* g = graphicImage.TryGet()) UiBridge::Set(*g, "sprite", engine::Data((on ? onSprite : offSprite).address));
    if (auto* i = iconImage.TryGet()) UiBridge::Set(*i, "sprite", engine::Data((on ? onIcon : offIcon).address));
}

// ---- settings menu

void SettingsMenu::Describe(engine::Fields<SettingsMenu>& f) {
    f.Optional("spacing", &SettingsMenu::spacing);
    f.Optional("rotationDuration", &SettingsMenu::rotationDuration);
    f.Optional("rotationEase", &SettingsMenu::rotationEase);
    f.Optional("expandDuration", &SettingsMenu::expandDuration);
    f.Optional("collapseDuration", &SettingsMenu::collapseDuration);
    f.Optional("expandEase", &SettingsMenu::expandEase);
    f.Optional("collapseEase", &SettingsMenu::collapseEase);
    f.Optional("expandFadeDuration", &SettingsMenu::expandFadeDuration);
    f.Optional("collapseFadeDuration", &SettingsMenu::collapseFadeDuration);
    f.Method("ToggleMenu", &SettingsMenu::ToggleMenu);
    f.Method("OnItemClick", &SettingsMenu::OnItemClick);
}

void SettingsMenu::Start() {
    auto& o = GetObject();
    if (o.ChildCount() == 0) return;
    itemsCount = static_cast<int>(o.ChildCount()) - 1;
    menuItems.clear();
    for (std::size_t i = 1; i < o.ChildCount(); ++i) menuItems.emplace_back(o.Child(i));
    mainButton = engine::Ref<engine::Object>(o.Child(0));
    mainButton->SetAsLastSibling();  // drawn on top
    mainButtonPosition = mainButton->LocalPosition();
    ResetPositions();
}

void SettingsMenu::ResetPositions() {
    for (auto& item : menuItems)
        if (auto* i = item.TryGet()) i->SetLocalPosition(mainButtonPosition);
}

void SettingsMenu::ToggleMenu() {
    isExpanded = !isExpanded;
    OnToggleMenu.Invoke(isExpanded);
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        engine::Ref<engine::Object> item = menuItems[i];
        auto* it = item.TryGet();
        if (!it) continue;
        engine::Vec3 from = it->LocalPosition();
        engine::Vec3 to =
            isExpanded ? mainButtonPosition + engine::Vec3(spacing * static_cast<float>(i + 1), 0) : mainButtonPosition;
        StartRoutine(Tween(0, 1, isExpanded ? expandDuration : collapseDuration, isExpanded ? expandEase : collapseEase,
                           [item, from, to](float t) {
                               if (auto* o = item.TryGet()) o->SetLocalPosition(from + (to - from) * t);
                           }));
        engine::Ref<engine::Component> image(UiBridge::Find(*it, "Image"));
        float a0 = isExpanded ? 0.0f : 1.0f, a1 = isExpanded ? 1.0f : 0.0f;
        StartRoutine(Tween(a0, a1, isExpanded ? expandFadeDuration : collapseFadeDuration, Ease::OutQuad,
                           [image](float a) { UiBridge::SetAlpha(image.TryGet(), a); }));
    }
    engine::Ref<engine::Object> button = mainButton;
    StartRoutine(Tween(0, 180, rotationDuration, rotationEase, [button](float degrees) {
        if (auto* b = button.TryGet()) b->SetLocalEulerAngles({0, 0, degrees});
    }));
}

void SettingsMenu::OnItemClick(int index) {
    static const char* names[] = {"Music", "Sounds", "Vibration"};
    if (index >= 0 && index < 3) engine::Log::Info(names[index]);
}

void SettingsMenuItem::Describe(engine::Fields<SettingsMenuItem>& f) {
    f.Method("OnItemClick", &SettingsMenuItem::OnItemClick);
}

void SettingsMenuItem::Awake() {
    img = engine::Ref<engine::Component>(UiBridge::Find(GetObject(), "Image"));
    if (auto* parent = GetObject().Parent())
        settingsMenu = engine::Ref<SettingsMenu>(parent->GetComponent<SettingsMenu>());
    index = GetObject().SiblingIndex() - 1;
}

void SettingsMenuItem::OnItemClick() {
    // The menu may have joined its object after this item woke.
    if (!settingsMenu)
        if (auto* parent = GetObject().Parent())
            settingsMenu = engine::Ref<SettingsMenu>(parent->GetComponent<SettingsMenu>());
    if (auto* menu = settingsMenu.TryGet()) menu->OnItemClick(index);
}

void MechanicBars::MechanicSlot::Describe(engine::Fields<MechanicSlot>& f) {
    f.Optional("mechanicType", &MechanicSlot::mechanicType);
    f.Optional("activeImage", &MechanicSlot::activeImage);
    f.Method("SetActive", &MechanicSlot::SetActive);
}

// ---- canvas reference

engine::Vec2 Game::CanvasAutoRatio::ReferenceFor(float width, float height) {
    auto ratio = AspectRatio::GetAspectRatio(width, height);
    if (ratio == AspectRatio::Pair{4, 3}) return {2048, 1536};
    if (ratio == AspectRatio::Pair{3, 4}) return {1536, 2048};
    return {1080, 1920};
}

void Game::CanvasAutoRatio::Awake() {
    auto* canvas = UiBridge::Canvas(GetObject());
    if (!canvas) throw engine::MissingReference("CanvasAutoRatio needs a canvas on its object");
    engine::Vec2 screen = AspectRatio::ScreenSize();
    engine::Vec2 reference = ReferenceFor(screen.x, screen.y);
    UiBridge::Set(*canvas, "referenceResolution", engine::Data(engine::Data::List{reference.x, reference.y}));
}
