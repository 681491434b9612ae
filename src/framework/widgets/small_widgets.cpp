/*
 * Drives small widget animations through tweens, and picks sprites, menu positions and a canvas's
 * reference size from simple inputs. Each Describe publishes fields and methods by name, so
 * templates can set the fields and wire controls to the methods. The animated widgets tag their
 * tweens with SetTarget(*this), so one Tweens::Kill(*this), in OnDisable or before a new menu
 * toggle, ends them together. The settings menu depends on order: an item must read its index
 * while the main button is still child 0, before the menu's Start moves that button to the end.
 */
#include "framework/widgets/small_widgets.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/widgets/aspect_ratio.h"

using engine::Ease;
using engine::Tweens;

namespace {

/// Waits in a routine until the tween has ended, either way.
engine::RoutineYield Finished(engine::Tween tween) {
    // The tween handle is captured by value because the routine goes on testing it after this
    // function and the caller's temporary are gone.
    return engine::wait::While([tween] { return tween.IsActive(); });
}

}  // namespace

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
    // Stopping the running routine first keeps a repeated call from leaving two endless loops at
    // work on one object.
    StopAllRoutines();
    StartRoutine(Pulse());
}

void TweenScaleY::StopScaling() {
    // The routine has to go before the tween. Finished takes a killed tween as ended, so a routine
    // still alive would move on and start the next one.
    StopAllRoutines();
    Tweens::Kill(*this);
    // All three axes go back to 1, whatever startValue holds.
    GetObject().SetLocalScale(engine::Vec3(1));
}

// Unlike StopScaling, this leaves the height wherever the pulse had brought it.
void TweenScaleY::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(*this);
}

// Runs until its routine is stopped. With the defaults a round takes 0.5 s to reach 1.1 and 0.5 s
// to come back to 1. A delay of 2 would add a 2 s rest before the first round and after each one.
engine::Routine TweenScaleY::Pulse() {
    if (delay > 0) co_yield engine::wait::Seconds(delay);
    for (;;) {
        co_yield Finished(Tweens::ScaleY(GetObject(), endValue, durationStart).SetEase(easeStart).SetTarget(*this));
        co_yield Finished(Tweens::ScaleY(GetObject(), startValue, durationEnd).SetEase(easeEnd).SetTarget(*this));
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
    // A count left at 0 becomes 10. It sizes the two stores below and does not limit CountCoins,
    // which sends up every child of the pile.
    if (coinsAmount == 0) coinsAmount = 10;
    initialPos.assign(static_cast<std::size_t>(coinsAmount), engine::Vec3(0));
    initialRotation.assign(static_cast<std::size_t>(coinsAmount), engine::Quat(1, 0, 0, 0));
    // The loop stops at the shorter of the two lengths. With 12 children and 10 entries the last
    // two children are not recorded; with 4 children the other six entries keep position zero and
    // the identity rotation.
    if (auto* pile = pileOfCoins.TryGet())
        for (std::size_t k = 0; k < pile->ChildCount() && k < initialPos.size(); ++k) {
            initialPos[k] = pile->Child(k)->LocalPosition();
            initialRotation[k] = pile->Child(k)->LocalRotation();
        }
}

void CoinFlyUp::OnDisable() { Tweens::Kill(*this); }

void CoinFlyUp::CountCoins() {
    auto* pile = pileOfCoins.TryGet();
    if (!pile) return;
    pile->SetActive(true);
    // Coins leave 0.1 s apart: child 0 at once, child 3 after 0.3 s.
    for (std::size_t k = 0; k < pile->ChildCount(); ++k) Fly(*pile->Child(k), 0.1f * static_cast<float>(k));
}

// Builds one sequence per coin: the delay, 0.3 s to grow, a 0.2 s pause, 0.8 s of flight, another
// 0.2 s pause and 0.3 s to shrink. That is 1.8 s after the delay, so child 3 is done at 2.1 s.
void CoinFlyUp::Fly(engine::Object& coin, float delay) {
    // Positions are the coin's local position in units (400, 840 reference pixels).
    const engine::Vec3 target{4.0f, 8.4f, 0}, from = coin.LocalPosition();
    // Start position and rotation are taken when Fly is called, not when the delayed flight
    // begins.
    const engine::Quat turn = coin.LocalRotation();
    engine::Object* c = &coin;  // the tweens die with the coin, so they never see it gone
    auto fly = Tweens::To(
                   coin, [] { return 0.0f; },
                   [c, from, target, turn](float t) {
                       // InBack takes t slightly below 0 at first, so the coin draws back from its
                       // target before it shoots towards it.
                       c->SetLocalPosition(from + (target - from) * t);
                       // The turn runs 1.6 times as fast as the move: it reaches the identity
                       // rotation at t = 0.625 and min holds it there for the rest of the flight.
                       c->SetLocalRotation(glm::slerp(turn, engine::Quat(1, 0, 0, 0), std::min(1.0f, t * 1.6f)));
                   },
                   1, 0.8f)
                   .SetEase(Ease::InBack);
    auto grow = Tweens::Scale(coin, 1, 0.3f).From(engine::Vec3(0)).SetEase(Ease::OutBack);
    auto shrink = Tweens::Scale(coin, 0, 0.3f).From(engine::Vec3(1)).SetEase(Ease::OutBack);
    Tweens::NewSequence(coin)
        .AppendInterval(delay)
        .Append(grow)
        .AppendInterval(0.2f)
        .Append(fly)
        .AppendInterval(0.2f)
        .Append(shrink)
        .SetTarget(*this);
}

// ---- tap ripple

void TapScreenEffect::Describe(engine::Fields<TapScreenEffect>& f) {
    f.Optional("spriteTemplate", &TapScreenEffect::spriteTemplate);
    f.Optional("scaleEndValue", &TapScreenEffect::scaleEndValue);
    f.Optional("scaleDuration", &TapScreenEffect::scaleDuration);
    f.Optional("fadeDuration", &TapScreenEffect::fadeDuration);
    f.Optional("ease", &TapScreenEffect::ease);
}

void TapScreenEffect::OnDisable() { Tweens::Kill(*this); }

void TapScreenEffect::TapHandler(engine::Vec2 screenPosition) {
    if (!spriteTemplate) return;
    engine::Vec3 world{0};
    // With no main camera the ripple appears at the world origin.
    if (auto* camera = engine::Camera::Main()) world = camera->ScreenToWorld(screenPosition);
    // Only x and y of the converted point are wanted; the copy is placed at depth 0.
    world.z = 0;
    engine::Object& copy = spriteTemplate.Instantiate(&GetObject(), world);
    // It grows, then fades (or just waits that long without a sprite), then goes.
    auto ripple = Tweens::NewSequence(copy);
    // With the default durations the copy lives 0.5 s: 0.25 s growing and 0.25 s fading or
    // waiting.
    ripple.Append(Tweens::Scale(copy, scaleEndValue, scaleDuration).SetEase(ease));
    if (auto* sprite = copy.GetComponent<engine::SpriteRenderer>())
        ripple.Append(
            Tweens::Fade(*sprite, &engine::SpriteRenderer::color, 0, fadeDuration).From(1.0f).SetEase(Ease::Linear));
    else
        ripple.AppendInterval(fadeDuration);
    engine::Object* c = &copy;
    // The callback runs after TapHandler has returned, so it holds the copy's pointer by value and
    // reaches the world through the copy itself.
    ripple.SetTarget(*this).OnComplete([c] { c->GetWorld().Destroy(c); });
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
    // The comparison is exact, so 0.01 already counts as on, and so does a negative value.
    bool on = value != 0;
    // The two images are independent: if one reference is empty, the other still switches.
    if (auto* g = graphicImage.TryGet()) g->SetSprite((on ? onSprite : offSprite).address);
    if (auto* i = iconImage.TryGet()) i->SetSprite((on ? onIcon : offIcon).address);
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
    // Items are collected before the button is moved, because the move shifts each of them down
    // one place among the children.
    for (std::size_t i = 1; i < o.ChildCount(); ++i) menuItems.emplace_back(o.Child(i));
    mainButton = engine::Ref<engine::Object>(o.Child(0));
    mainButton->SetAsLastSibling();  // drawn on top
    // Read once here; ToggleMenu measures the open positions from it and sends the items back to
    // it.
    mainButtonPosition = mainButton->LocalPosition();
    ResetPositions();
}

void SettingsMenu::OnDisable() { Tweens::Kill(*this); }

void SettingsMenu::ResetPositions() {
    for (auto& item : menuItems)
        if (auto* i = item.TryGet()) i->SetLocalPosition(mainButtonPosition);
}

void SettingsMenu::ToggleMenu() {
    // The state flips before the event goes out, so a listener that asks IsExpanded gets the same
    // value it was passed.
    isExpanded = !isExpanded;
    OnToggleMenu.Invoke(isExpanded);
    Tweens::Kill(*this);  // a toggle takes over from the one before
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        auto* item = menuItems[i].TryGet();
        if (!item) continue;
        // Each item stands one more step of spacing from the button. With the default (0, -1.2)
        // the third item, i = 2, opens 3.6 units below it. The step comes from the item's place in
        // the list, so an item that is gone leaves a gap.
        engine::Vec3 to =
            isExpanded ? mainButtonPosition + engine::Vec3(spacing * static_cast<float>(i + 1), 0) : mainButtonPosition;
        Tweens::LocalMove(*item, to, isExpanded ? expandDuration : collapseDuration)
            .SetEase(isExpanded ? expandEase : collapseEase)
            .SetTarget(*this);
        if (auto* image = item->GetComponent<engine::Image>()) {
            // The alpha jumps to the start of its fade even when a toggle interrupts another,
            // while the move carries on from where the item stands.
            image->SetAlpha(isExpanded ? 0.0f : 1.0f);
            Tweens::Fade(*image, isExpanded ? 1.0f : 0.0f, isExpanded ? expandFadeDuration : collapseFadeDuration)
                .SetTarget(*this);
        }
    }
    if (auto* button = mainButton.TryGet()) {
        // The angle returns to 0 first, so opening and closing make the same half turn. Without
        // this, the second toggle would start at 180 with nowhere left to go.
        button->SetLocalEulerAngles({0, 0, 0});
        Tweens::LocalRotateZ(*button, 180, rotationDuration).SetEase(rotationEase).SetTarget(*this);
    }
}

void SettingsMenu::OnItemClick(int index) {
    static const char* names[] = {"Music", "Sounds", "Vibration"};
    // The range test comes before the array is read; any other index, -1 included, is ignored.
    if (index >= 0 && index < 3) engine::Log::Info(names[index]);
}

void SettingsMenuItem::Describe(engine::Fields<SettingsMenuItem>& f) {
    f.Method("OnItemClick", &SettingsMenuItem::OnItemClick);
}

void SettingsMenuItem::Awake() {
    img = engine::Ref<engine::Image>(GetObject().GetComponent<engine::Image>());
    if (auto* parent = GetObject().Parent())
        settingsMenu = engine::Ref<SettingsMenu>(parent->GetComponent<SettingsMenu>());
    // Counts from the first item, as the main button holds place 0: the child at place 1 gets
    // index 0. Read after the button has moved to the end, the same item would get -1.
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
    // Orientation matters, so 4:3 and 3:4 are separate cases. Any other pair, a landscape one
    // included, falls through to the portrait 1080x1920.
    if (ratio == AspectRatio::Pair{4, 3}) return {2048, 1536};
    if (ratio == AspectRatio::Pair{3, 4}) return {1536, 2048};
    return {1080, 1920};
}

void Game::CanvasAutoRatio::Awake() {
    auto* canvas = GetObject().GetComponent<engine::Canvas>();
    if (!canvas) throw engine::MissingReference("CanvasAutoRatio needs a canvas on its object");
    engine::Vec2 screen = AspectRatio::ScreenSize();
    // Set once on waking; a later change of screen size does not update it here.
    canvas->referenceResolution = ReferenceFor(screen.x, screen.y);
}
