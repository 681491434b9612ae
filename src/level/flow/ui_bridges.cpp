/*
 * Passes the level actions' calls on to the engine component on the same object. That component is
 * looked up at each call and not stored, so no pointer can go stale. Access through Beside throws
 * when the component is absent, while enabling and disabling skip it quietly. ButtonClicks also
 * carries traffic the other way, relaying the button's clicks into an event of its own.
 */
#include "level/flow/ui_bridges.h"

#include "engine/scene/object.h"

namespace VisualFlow {
namespace {

template <class T>
T& Beside(const engine::Component& bridge, const char* what) {
    auto* found = bridge.GetObject().GetComponent<T>();
    // The object's path goes into the message, so a template that lacks the component can be found
    // from the error.
    if (!found) throw engine::MissingReference(bridge.GetObject().Path() + " has no " + what);
    return *found;
}

template <class T>
void ShowBeside(const engine::Component& bridge, bool shown) {
    // Unlike Beside this accepts a missing component, so switching a bridge on or off does not
    // throw for it.
    if (auto* found = bridge.GetObject().GetComponent<T>()) found->SetEnabled(shown);
}

}  // namespace

// ---- ImageGraphic

engine::Image& ImageGraphic::Picture() const { return Beside<engine::Image>(*this, "image"); }

engine::Color ImageGraphic::GetColor() const { return Picture().color; }

void ImageGraphic::SetColor(engine::Color color) { Picture().SetColor(color); }

engine::AssetPath ImageGraphic::GetSprite() const { return Picture().sprite; }

void ImageGraphic::SetSprite(const engine::AssetPath& sprite) { Picture().SetSprite(sprite.address); }

void ImageGraphic::SetFillAmount(float amount) { Picture().SetFillAmount(amount); }

void ImageGraphic::OnEnable() { ShowBeside<engine::Image>(*this, true); }

void ImageGraphic::OnDisable() { ShowBeside<engine::Image>(*this, false); }

// ---- SkeletonPicture

engine::SkeletonAnimation& SkeletonPicture::Figure() const {
    return Beside<engine::SkeletonAnimation>(*this, "skeleton animation");
}

engine::Color SkeletonPicture::GetColor() const { return Figure().color; }

void SkeletonPicture::SetColor(engine::Color color) { Figure().color = color; }

void SkeletonPicture::SetSortingLayer(const std::string& layer) { Figure().sortingLayer = layer; }

void SkeletonPicture::SetSortingOrder(int order) { Figure().sortingOrder = order; }

void SkeletonPicture::OnEnable() { ShowBeside<engine::SkeletonAnimation>(*this, true); }

void SkeletonPicture::OnDisable() { ShowBeside<engine::SkeletonAnimation>(*this, false); }

// ---- LabelText

engine::Label& LabelText::Text() const { return Beside<engine::Label>(*this, "label"); }

std::string LabelText::GetText() const { return Text().Text(); }

// The inner Text() is this bridge's own lookup, which throws without a label; SetText is then
// called on the label it found.
void LabelText::SetText(const std::string& text) { Text().SetText(text); }

// ---- ButtonClicks

engine::Button* ButtonClicks::Control() const { return GetObject().GetComponent<engine::Button>(); }

void ButtonClicks::Awake() {
    engine::Button* button = Control();
    // The one place where this bridge insists on a button; its other methods test for null and
    // carry on.
    if (!button) throw engine::MissingReference(GetObject().Path() + " has no button");
    // Tracked by this component's life, so a bridge destroyed first leaves no live handler.
    button->clicked.Add(this, &ButtonClicks::Clicked);
}

void ButtonClicks::Clicked() {
    // The handler stays connected while the component is disabled, so the state is tested at each
    // click.
    if (IsActiveAndEnabled()) click_.Invoke();
}

void ButtonClicks::OnEnable() {
    if (engine::Button* button = Control()) button->SetInteractable(true);
}

void ButtonClicks::OnDisable() {
    // The button may be destroyed before this component is disabled, so it is touched only while
    // alive.
    if (engine::Button* button = Control(); button && button->IsAlive()) button->SetInteractable(false);
}

void ButtonClicks::OnDestroy() {
    if (engine::Button* button = Control(); button && button->IsAlive())
        button->clicked.Remove(this, &ButtonClicks::Clicked);
    // The bridge's own listeners are dropped whether or not the button was still there to
    // disconnect from.
    click_.Clear();
}

// ---- SoundSource

engine::AudioSource& SoundSource::Source() const { return Beside<engine::AudioSource>(*this, "audio source"); }

// Sets the clip only; Play is a separate call.
void SoundSource::SetClip(const engine::AssetPath& clip) { Source().clip = clip.address; }

void SoundSource::Play() { Source().Play(); }

// ---- LegacyClips

engine::LegacyAnimation& LegacyClips::Clips() const {
    return Beside<engine::LegacyAnimation>(*this, "legacy animation");
}

// The shared lookup by name for lengths, flags and wrap modes; an unknown name throws with the
// object's path and the clip's name.
engine::AnimationClip& LegacyClips::Clip(const std::string& clip) const {
    engine::AnimationClip* found = Clips().GetClip(clip);
    if (!found) throw engine::MissingReference(GetObject().Path() + " has no clip " + clip);
    return *found;
}

float LegacyClips::ClipLength(const std::string& clip) const { return Clip(clip).Length(); }

// This flag sits on the clip itself, whereas the wrap mode below is set on the player's state for
// the clip.
void LegacyClips::SetLegacy(const std::string& clip, bool legacy) { Clip(clip).legacy = legacy; }

void LegacyClips::SetWrapMode(const std::string& clip, WrapMode mode) {
    // Called for its exception: an unknown name stops here, before the state pointer is used.
    Clip(clip);
    engine::AnimationClipState* state = Clips().State(clip);
    // The two enums are separate types, matched case by case; a value outside these three would
    // leave the mode as it was.
    switch (mode) {
        case WrapMode::Default:
            state->wrapMode = engine::WrapMode::Default;
            break;
        case WrapMode::Once:
            state->wrapMode = engine::WrapMode::Once;
            break;
        case WrapMode::Loop:
            state->wrapMode = engine::WrapMode::Loop;
            break;
    }
}

void LegacyClips::Play(const std::string& clip) {
    // The engine reports a failed start by returning false, which becomes an exception here.
    if (!Clips().Play(clip)) throw engine::MissingReference(GetObject().Path() + " has no clip " + clip);
}

}  // namespace VisualFlow
