/*
 * Shows the home screen with its level count and play button, and runs a hand that demonstrates a
 * path. The view handles the widgets; the presenter fills in the text, swaps the music and turns a
 * play click into a level start. The hand works apart from both: it gathers its path in Start,
 * moves along it in Update, and gives way to the player's finger.
 */
#include "game/screens/home/home_view.h"

#include <fmt/format.h>

#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "engine/core/broadcaster.h"
#include "engine/input/fingers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/ui/scene_presenter.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/common/screen_kit.h"
#include "game/screens/gameplay/gameplay_view.h"

// ---- the view

void HomeView::Describe(engine::Fields<HomeView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("canvasGroup", &HomeView::canvasGroup);
    f.Optional("playButton", &HomeView::playButton);
    f.Optional("levelCountText", &HomeView::levelCountText);
    f.Optional("art", &HomeView::art);
}

void HomeView::Initialize() {
    BaseView::Initialize();
    report_.Hear(playButton, "playButton", this, &HomeView::PlayClicked);
    report_.AddText(levelCountText.TryGet());
}

void HomeView::Show() {
    BaseView::Show();
    GetObject().SetActive(true);
    if (auto* a = art.TryGet()) a->SetActive(true);
    if (auto* g = canvasGroup.TryGet()) {
        // A fade left over from Hide would go on pulling the alpha to 0 after it is set to 1 here.
        engine::Tweens::Kill(*g);
        g->SetAlpha(1);
        g->SetInteractable(true);
    }
    report_.Shown();
}

void HomeView::Hide() {
    BaseView::Hide();
    if (auto* g = canvasGroup.TryGet()) {
        // Input is cut at once and does not wait for the fade.
        g->SetInteractable(false);
        engine::Tweens::Fade(*g, 0.0f, 0.2f).SetEase(engine::Ease::Linear);
    }
    if (auto* a = art.TryGet()) a->SetActive(false);
    GetObject().SetActive(false);
    report_.Hidden();
}

void HomeView::SetLevelCountText(const std::string& text) {
    if (auto* label = levelCountText.TryGet()) label->SetText(text);
}

// ---- the presenter

namespace Game {

HomeViewPresenter::HomeViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                     Games::GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

void HomeViewPresenter::AddViews() {
    homeView = AddView<HomeView>();
    // Hides the view itself, not the presenter, so OnHide's handler removal and music change are
    // not called from here.
    if (homeView) homeView->Hide();
}

void HomeViewPresenter::OnShow() {
    if (!homeView) return;
    homeView->Show();
    // Added on each show and removed in OnHide. Without that pairing, a second show could leave
    // one click starting the level twice.
    homeView->OnClickPlayAction.Add(this, &HomeViewPresenter::ClickClickPlayHandler);
    // With current level 3 and a LevelNumber of 20 the text reads "Level: 3 / 20".
    homeView->SetLevelCountText(fmt::format("Level: {0} / {1}", context.GetGameData().CurrentLevelOrder,
                                            context.LevelRepository()->LevelNumber()));
    Games::ScreenKit::StopSound(context, Games::Sounds::kBgMusic);
    Games::ScreenKit::PlaySound(context, Games::Sounds::kHomeMusic);
}

void HomeViewPresenter::OnHide() {
    if (!homeView) return;
    homeView->OnClickPlayAction.Remove(this, &HomeViewPresenter::ClickClickPlayHandler);
    Games::ScreenKit::StopSound(context, Games::Sounds::kHomeMusic);
    Games::ScreenKit::PlaySound(context, Games::Sounds::kBgMusic);
}

void HomeViewPresenter::ClickClickPlayHandler() {
    // The level order is sent out before the gameplay screen is shown, so listeners are told of
    // the level first.
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, context.GetGameData().CurrentLevelOrder);
    Hide();
    if (auto* gameplay = ScenePresenter().GetViewPresenter<Games::GameplayViewPresenter>()) gameplay->Show();
}

}  // namespace Game

// ---- the tutorial hand

void Tutorial::Describe(engine::Fields<Tutorial>& f) {
    f.Optional("waypoint", &Tutorial::waypoint);
    f.Optional("hand", &Tutorial::hand);
    f.Optional("speed", &Tutorial::speed);
    f.Optional("smoothTime", &Tutorial::smoothTime);
    f.Optional("isFinish", &Tutorial::isFinish);
}

void Tutorial::Start() {
    if (auto* h = hand.TryGet()) h->SetActive(true);
    waypoints.clear();
    std::vector<engine::Object*> stack;
    if (auto* w = waypoint.TryGet()) stack.push_back(w);
    // Depth first, the parent before its children.
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        waypoints.emplace_back(o);
        // Pushed last to first, so the first child is popped first. A root with children A and B,
        // where A holds A1, gives root, A, A1, B.
        for (std::size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
    }
    engine::Fingers::FingerDown().Add(this, &Tutorial::FingerDown);
    engine::Fingers::FingerUp().Add(this, &Tutorial::FingerUp);
    // Tells OnDestroy that there are listeners to remove; an object destroyed before Start has
    // none.
    listening_ = true;
}

void Tutorial::OnDestroy() {
    if (!listening_) return;
    engine::Fingers::FingerDown().Remove(this, &Tutorial::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &Tutorial::FingerUp);
}

void Tutorial::FadeHand(float alpha) {
    engine::Object* h = hand.TryGet();
    if (!h) return;
    if (auto* sprite = h->GetComponent<engine::SpriteRenderer>()) {
        // Update calls this every frame, so the running fade is ended before a new one starts;
        // otherwise they would pile up on one sprite.
        engine::Tweens::Kill(*sprite);
        engine::Tweens::Fade(*sprite, &engine::SpriteRenderer::color, alpha, 0.5f);
    }
}

// Puts the hand back at the start of the path. Index 0 is the parent object that only holds the
// path, so the first real stop is index 1.
void Tutorial::ResetHand() {
    currentWaypointIndex = 1;
    delayTimer = 0;
    if (auto* h = hand.TryGet(); h && waypoints.size() > 1)
        if (auto* first = waypoints[1].TryGet()) h->SetPosition(first->Position());
}

void Tutorial::Update() {
    const float dt = engine::Time::DeltaTime();
    // While stopped, the hand waits for 3 seconds with no finger down. A long touch also runs the
    // timer up, but isTouch holds the restart back and FingerUp sets the timer to zero. With
    // isFinish set, this branch returns every frame and the hand never moves.
    if (!isMoving || isFinish) {
        restartTimer += dt;
        if (restartTimer >= 3 && !isTouch) isMoving = true;
        return;
    }
    engine::Object* h = hand.TryGet();
    // A waypoint object with no children gives no path: the hand stays where the scene put it.
    if (!h || waypoints.size() < 2) return;
    if (currentWaypointIndex < static_cast<int>(waypoints.size())) {
        h->SetActive(true);
        FadeHand(1);
        engine::Object* target = waypoints[currentWaypointIndex].TryGet();
        // A waypoint that no longer exists is passed over, and the hand goes for the next one on
        // the following frame.
        if (!target) {
            ++currentWaypointIndex;
            return;
        }
        // The top speed as damped smoothing keeps it: it steers for at most speed x smoothTime ahead.
        engine::Vec3 aim = target->Position();
        const engine::Vec3 change = h->Position() - aim;
        // Pulls the aim closer when the target is too far. With speed 5 and smoothTime 0.3, most
        // is 1.5; a target 6 away gives the factor 0.25, so the aim lies 1.5 from the hand, on the
        // line to the target.
        if (float d = glm::length(change), most = speed * smoothTime; d > most)
            aim = h->Position() - change * (most / d);
        engine::Vec3 next = engine::SmoothDamp(h->Position(), aim, currentVelocity, smoothTime, dt);
        h->SetPosition(next);
        // Measured to the real target, not the shortened aim, which may still be far from it.
        // Smoothing slows down near its goal, so coming within 0.1 counts as arrival.
        if (glm::distance(next, target->Position()) < 0.1f) ++currentWaypointIndex;
    } else {
        // Past the last waypoint the hand fades, and after one second ResetHand starts the path
        // again.
        FadeHand(0);
        delayTimer += dt;
        if (delayTimer >= 1) ResetHand();
    }
}

// A touch stops and hides the hand and rewinds its path. Update makes it active again once
// movement resumes, so the next run begins at the first stop.
void Tutorial::FingerDown(const engine::Finger&) {
    isMoving = false;
    isTouch = true;
    if (auto* h = hand.TryGet()) h->SetActive(false);
    ResetHand();
}

void Tutorial::FingerUp(const engine::Finger&) {
    isTouch = false;
    // Counts the 3 seconds from the release, not from the touch.
    restartTimer = 0;
}
