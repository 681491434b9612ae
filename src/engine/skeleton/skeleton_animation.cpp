/*
 * Drives a skeleton as a scene component: it loads the rig on first need, advances animation and
 * blinking once per frame through an engine hook, and draws the result. Advance leaves a finished
 * pose in the skeleton, which Draw reads. Pictures load separately from the rig, at a scale that
 * follows the figure's size on screen; a pictureScale_ of 0 means they must be asked for again.
 * The accessors load the rig themselves, so they can be used before Awake.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/skeleton/skeleton_mesh.h"

namespace engine {
namespace {
// Splits on runs of whitespace, so extra spaces produce no empty words and a blank string gives an
// empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
}  // namespace

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& f) {
    f.Inherit<Renderable>();
    f.Required("skeletonData", &SkeletonAnimation::skeletonData);
    f.Optional("skin", &SkeletonAnimation::skin);
    f.Optional("animation", &SkeletonAnimation::animation);
    f.Optional("loop", &SkeletonAnimation::loop);
    f.Optional("timeScale", &SkeletonAnimation::timeScale);
    f.Optional("blinkAnimation", &SkeletonAnimation::blinkAnimation);
    f.Optional("blinkInterval", &SkeletonAnimation::blinkInterval);
    f.Optional("flipX", &SkeletonAnimation::flipX);
    f.Optional("color", &SkeletonAnimation::color);
    f.Method("Play", &SkeletonAnimation::Play);
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    if (rig_.IsValid()) Assets::Release(rig_);
}

bool SkeletonAnimation::EnsureLoaded() {
    if (skeleton_) return true;
    // A failed load is not retried on each call; only Reload clears the flag.
    if (tried_) return false;
    tried_ = true;
    // The rig is read at once (it is small and cached), so level code can set animations on the
    // frame the figure appears; only its pictures load in the background.
    rig_ = Assets::LoadNow<SkeletonData>(skeletonData.address);
    auto data = rig_.Result();
    if (!data) {
        Log::Error("{}: {}", GetObject().Path(), rig_.Error());
        return false;
    }
    // Both members are set before SetSkin below, which comes back through GetSkeleton and
    // EnsureLoaded and must find the skeleton there.
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    try {
        if (!skin.empty()) SetSkin(skin);
        if (!animation.empty()) state_->SetAnimation(0, animation, loop);
    } catch (const std::exception& e) {
        // A wrong name is logged and the figure stays usable. If the skin is the one that fails,
        // the starting animation is not set either.
        Log::Error("{}: {}", GetObject().Path(), e.what());
    }
    blinkTimer_ = Random::Range(blinkInterval.x, blinkInterval.y);
    // Zero seconds moves no time and can't trigger a blink, but applies the starting animation and
    // computes the world transforms, so the first frame isn't drawn in the setup pose.
    Advance(0);
    return true;
}

bool SkeletonAnimation::IsValid() { return EnsureLoaded(); }

Skeleton& SkeletonAnimation::GetSkeleton() {
    if (!EnsureLoaded()) throw ContentError(GetObject().Path() + ": the figure has no rig");
    return *skeleton_;
}

AnimationState& SkeletonAnimation::State() {
    if (!EnsureLoaded()) throw ContentError(GetObject().Path() + ": the figure has no rig");
    return *state_;
}

const SkeletonData& SkeletonAnimation::Data() { return GetSkeleton().Data(); }

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping) {
    return State().SetAnimation(track, name, looping);
}

void SkeletonAnimation::Play(const std::string& name) { SetAnimation(0, name, loop); }

// Parts are added in the order they are named. An unknown name throws before the figure is
// touched, since only the new skin has been changed so far.
std::shared_ptr<Skin> SkeletonAnimation::CombineSkins(std::string_view names, std::string newName) {
    auto combined = std::make_shared<Skin>(std::move(newName));
    for (const auto& name : Words(names)) {
        auto part = Data().FindSkin(name);
        if (!part)
            throw ContentError(fmt::format("{}: no skin \"{}\" (skins: {})", Data().file, name, Data().SkinNames()));
        combined->AddSkin(*part);
    }
    return combined;
}

void SkeletonAnimation::SetSkin(std::string_view names) {
    auto words = Words(names);
    if (words.size() == 1) {
        GetSkeleton().SetSkin(words.front());
        // Skeleton::SetSkin may leave slots alone that neither skin dresses; this resets all of
        // them, along with their colours, so attachments set by hand are lost too.
        GetSkeleton().SetSlotsToSetupPose();
        pictureScale_ = 0;  // the new skin's pictures are asked for at the next draw
        return;
    }
    SetSkin(CombineSkins(names, std::string(names)));
}

void SkeletonAnimation::SetSkin(std::shared_ptr<const Skin> newSkin) {
    GetSkeleton().SetSkin(std::move(newSkin));
    GetSkeleton().SetSlotsToSetupPose();
    pictureScale_ = 0;
}

// Starts over from the component's fields: animations and skins set from code since loading are
// dropped. The state and skeleton go before the rig is released because they were built from its
// data.
void SkeletonAnimation::Reload() {
    pictures_.Release();
    state_.reset();
    skeleton_.reset();
    if (rig_.IsValid()) Assets::Release(rig_);  // the last request unloads it, so it is read anew
    rig_ = {};
    tried_ = false;
    pictureScale_ = 0;
    EnsureLoaded();
}

void SkeletonAnimation::Advance(float seconds) {
    if (!skeleton_) return;
    float dt = seconds * timeScale;
    if (!blinkAnimation.empty() && state_->timeScale > 0 && dt > 0) {
        // The timer runs at the animation state's speed, so slowing the figure slows its blinking
        // and pausing it stops it.
        blinkTimer_ -= dt * state_->timeScale;
        if (blinkTimer_ <= 0) {
            auto current = state_->GetCurrent(1);
            auto blink = Data().FindAnimation(blinkAnimation);
            // Now and then a quick second blink follows the first.
            bool twice = !doubleBlink_ && Random::Value() < 0.2f;
            doubleBlink_ = twice;
            // With a 0.2 second blink the second one is due after 0.32 seconds, 0.12 after the
            // first ends. doubleBlink_ then rules out a third in quick succession.
            blinkTimer_ = twice && blink ? blink->duration + 0.12f : Random::Range(blinkInterval.x, blinkInterval.y);
            // Track 1 may be playing something else; this blink is then skipped, and the timer has
            // already been set for the next.
            if (blink && (!current || current->HasEnded())) {
                auto entry = state_->SetAnimation(1, blink, false);
                entry->trackEnd = blink->duration;  // leaves the track, giving the eyes back
            }
        }
    }
    state_->Update(dt);
    // Written on each advance, so a scaleX set directly on the skeleton does not last; flipX is
    // the way to turn the figure.
    skeleton_->scaleX = flipX ? -1.0f : 1.0f;
    state_->Apply(*skeleton_);
    // Runs between the animation and the world transforms: bone changes made here override the
    // animation and still reach child bones this frame. onUpdateWorld, by contrast, sees final
    // positions.
    onUpdateLocal.Invoke(*this);
    skeleton_->UpdateWorldTransform();
    onUpdateWorld.Invoke(*this);
}

void SkeletonAnimation::RequestPictures(float scale) {
    // Recorded first, so Draw doesn't ask again each frame while the pictures load.
    pictureScale_ = scale;
    // What the skin shows now and whatever the animations switch in (faces, props).
    std::vector<std::string> files;
    for (const Slot& s : skeleton_->Slots())
        if (auto* a = skeleton_->SetupAttachment(s.Data().index)) files.push_back(a->file);
    for (const auto& anim : Data().animations)
        for (const auto& tl : anim->attachments)
            for (const auto& name : tl.names)
                if (name)
                    if (auto* a = Data().FindAttachment(*name)) files.push_back(a->file);
    // Sorted because unique drops only neighbouring duplicates, and many keys name the same file.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    pictures_.Request(files, scale);
}

void SkeletonAnimation::Awake() { EnsureLoaded(); }

void SkeletonAnimation::OnEnable() {
    Renderable::OnEnable();
    // Ask for the pictures now, so they are there by the first frame drawn.
    if (EnsureLoaded() && pictureScale_ == 0) {
        float density = screenSpace ? 1.0f : (Renderer::Current() ? Renderer::Current()->Density() : kPixelsPerUnit);
        RequestPictures(WantedScale(density));
    }
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    hookEngine_ = &engine;
    // The hook captures this, so OnDisable must remove it before the component goes away. Without
    // a rig, Advance simply returns.
    hook_ = engine.Hook(Phase::Skeletons, [this] { Advance(Time::DeltaTime()); });
}

void SkeletonAnimation::OnDisable() {
    // The hook number has meaning only for the engine that issued it, hence the comparison with
    // hookEngine_ before unhooking.
    Renderable::OnDisable();
    // While the engine itself is being torn down it is no longer current: its hooks go with it.
    if (hook_ && Engine::HasCurrent() && &Engine::Current() == hookEngine_) Engine::Current().Unhook(hook_);
    hook_ = 0;
    hookEngine_ = nullptr;
}

void SkeletonAnimation::OnDestroy() { pictures_.Release(); }

float SkeletonAnimation::WantedScale(float pixelsPerUnit) {
    // Rasterise at the density the figure has on screen. Growing sharpens; shrinking (a pop-in
    // from nothing) keeps the pictures it has, as sprites do.
    const Mat4& transform = GetObject().LocalToWorld();
    // The lengths of the transform's x and y axes; the larger decides, so a figure stretched one
    // way stays sharp.
    float size = std::max(std::hypot(transform[0][0], transform[0][1]), std::hypot(transform[1][0], transform[1][1]));
    // With unitScale_ 1, a size of 0.1 counts as 1 and a size of 9 as 4; with another unitScale_
    // the lower limit is 0.25.
    float grow = unitScale_ == 1 ? std::clamp(size, 1.0f, 4.0f) : std::clamp(size, 0.25f, 4.0f);
    return Picture::QuantizeScale(pixelsPerUnit * unitScale_ * grow / kPixelsPerUnit);
}

void SkeletonAnimation::Draw(DrawList& list) {
    if (!skeleton_) return;
    // Also catches the 0 left by a skin change or Reload, so new pictures are requested on the
    // next draw.
    if (float scale = WantedScale(list.PixelsPerUnit()); scale != pictureScale_) RequestPictures(scale);
    DrawSkeleton(
        *skeleton_, GetObject().LocalToWorld(), unitScale_, color,
        [this](const RegionAttachment& a) { return pictures_.Find(a.file); }, list);
}

}  // namespace engine
