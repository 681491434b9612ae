#include "game/screens/gameplay/gameplay_view.h"

#include <fmt/format.h>

#include "data/levels/level_repository.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/disposable.h"
#include "framework/events/async_message_bus.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "level/flow/messages.h"

namespace Games {
namespace {

constexpr const char* kLevelLabelId = "Level";

void Pop(engine::Object& object, bool visible) {
    if (visible) {
        object.SetActive(true);
        object.SetLocalScale(engine::Vec3(0.2f));
        engine::Tweens::Scale(object, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    } else {
        object.SetActive(false);
    }
}

}  // namespace

// ---- the view

void GameplayView::Describe(engine::Fields<GameplayView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("hintText", &GameplayView::hintText);
    f.Optional("levelTextCurrent", &GameplayView::levelTextCurrent);
    f.Optional("hintButton", &GameplayView::hintButton);
    f.Optional("skipButton", &GameplayView::skipButton);
    f.Optional("bgImage", &GameplayView::bgImage);
    f.Optional("hintPopup", &GameplayView::hintPopup);
}

void GameplayView::Initialize() {
    BaseView::Initialize();
    if (auto* b = hintButton.TryGet()) {
        b->clicked.Add(this, &GameplayView::HintClicked);
        report_.AddControl("hintButton", &b->GetObject());
    }
    if (auto* b = skipButton.TryGet()) {
        b->clicked.Add(this, &GameplayView::SkipClicked);
        report_.AddControl("skipButton", &b->GetObject());
    }
    report_.AddText(levelTextCurrent.TryGet());
    report_.AddText(hintText.TryGet());
}

void GameplayView::Show() {
    BaseView::Show();
    report_.Shown();
}

void GameplayView::Hide() {
    BaseView::Hide();
    report_.Hidden();
}

void GameplayView::SetLevelText(const std::string& text) {
    if (auto* label = levelTextCurrent.TryGet()) label->SetText(text);
}

void GameplayView::SetHintText(const std::string& text) {
    if (auto* label = hintText.TryGet()) label->SetText(text);
    if (auto* popup = hintPopup.TryGet()) {
        popup->SetLocalScale(engine::Vec3(0));
        engine::Tweens::Scale(*popup, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
    }
}

void GameplayView::SetHintButtonVisible(bool visible) {
    if (auto* b = hintButton.TryGet(); b && b->GetObject().ActiveInHierarchy() != visible) Pop(b->GetObject(), visible);
}

void GameplayView::SetSkipButtonVisible(bool visible) {
    if (auto* b = skipButton.TryGet(); b && b->GetObject().ActiveInHierarchy() != visible) Pop(b->GetObject(), visible);
}

bool GameplayView::HintButtonVisible() const {
    auto* b = hintButton.TryGet();
    return b && b->GetObject().ActiveInHierarchy();
}

void GameplayView::FadeOut() {
    if (auto* cover = bgImage.TryGet()) {
        cover->color.a = 1;
        engine::Tweens::Fade(*cover, 0.0f, 1.0f);
    }
}

// ---- the presenter

GameplayViewPresenter::GameplayViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                             GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

GameplayViewPresenter::~GameplayViewPresenter() {
    if (levelStartSubscription) levelStartSubscription->Dispose();
}

void GameplayViewPresenter::AddViews() {
    gameplayView = AddView<GameplayView>();
    if (gameplayView) {
        gameplayView->SetHintButtonVisible(false);
        gameplayView->SetSkipButtonVisible(false);
        gameplayView->Hide();
    }
}

void GameplayViewPresenter::OnShow() {
    using engine::Broadcaster;
    Broadcaster::AddListener(Messages::kLevelWin, this, &GameplayViewPresenter::LevelCompleteHandler);
    Broadcaster::AddListener(Messages::kPlayAgain, this, &GameplayViewPresenter::PlayAgainHandler);
    Broadcaster::AddListener(Messages::kHint, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::AddListener(VisualFlow::Messages::kCorrectOption, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::AddListener(Messages::kShowHint, this, &GameplayViewPresenter::ShowHintButton);
    Broadcaster::AddListener(Messages::kShowSkip, this, &GameplayViewPresenter::ShowSkipButton);
    if (auto* subscriber = context.EventSubscriber())
        levelStartSubscription = subscriber->Subscribe<LevelStarted>(
            [this](LevelStarted started, engine::CancellationToken) { return LevelStartedHandler(started); });
    if (gameplayView) {
        gameplayView->OnClickHint.Add(this, &GameplayViewPresenter::ClickHintHandler);
        gameplayView->OnClickSkip.Add(this, &GameplayViewPresenter::ClickSkipHandler);
    }
}

void GameplayViewPresenter::OnHide() {
    using engine::Broadcaster;
    Broadcaster::RemoveListener(Messages::kLevelWin, this, &GameplayViewPresenter::LevelCompleteHandler);
    Broadcaster::RemoveListener(Messages::kPlayAgain, this, &GameplayViewPresenter::PlayAgainHandler);
    Broadcaster::RemoveListener(Messages::kHint, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::RemoveListener(VisualFlow::Messages::kCorrectOption, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::RemoveListener(Messages::kShowHint, this, &GameplayViewPresenter::ShowHintButton);
    Broadcaster::RemoveListener(Messages::kShowSkip, this, &GameplayViewPresenter::ShowSkipButton);
    if (levelStartSubscription) levelStartSubscription->Dispose();
    levelStartSubscription.reset();
    if (gameplayView) {
        gameplayView->OnClickHint.Remove(this, &GameplayViewPresenter::ClickHintHandler);
        gameplayView->OnClickSkip.Remove(this, &GameplayViewPresenter::ClickSkipHandler);
    }
}

engine::Task<> GameplayViewPresenter::LevelStartedHandler(LevelStarted started) {
    isDisplayedHint = false;
    if (!gameplayView) co_return;
    auto* localization = Qorv::Services::ServiceLocator::GetService<Qorv::Localization::ILocalizationService>();
    std::string word = localization ? localization->GetLocalizedString(kLevelLabelId) : kLevelLabelId;
    gameplayView->SetLevelText(fmt::format("{} {}", word, started.LevelOrder()));
    gameplayView->FadeOut();
    if (const auto* level = context.LevelRepository()->GetByOrder(started.LevelOrder()))
        gameplayView->SetHintText(localization ? localization->GetLocalizedString(level->Id()) : level->Id());
    gameplayView->SetSkipButtonVisible(false);
    gameplayView->SetHintButtonVisible(false);
}

void GameplayViewPresenter::LevelCompleteHandler() {
    if (!gameplayView) return;
    gameplayView->SetHintButtonVisible(false);
    gameplayView->SetSkipButtonVisible(false);
}

void GameplayViewPresenter::PlayAgainHandler() { isDisplayedHint = false; }

void GameplayViewPresenter::HintHandler() {
    isDisplayedHint = true;
    if (gameplayView) gameplayView->SetHintButtonVisible(false);
}

void GameplayViewPresenter::ShowHintButton() {
    if (gameplayView && !isDisplayedHint) gameplayView->SetHintButtonVisible(true);
}

void GameplayViewPresenter::ShowSkipButton() {
    if (gameplayView) gameplayView->SetSkipButtonVisible(true);
}

// The rewarded video in front of the hint and the skip comes with the ad set-up; until then the
// press is the reward.
void GameplayViewPresenter::ClickHintHandler() {
    if (isDisplayedHint) return;
    engine::Broadcaster::Broadcast(Messages::kHint);
}

void GameplayViewPresenter::ClickSkipHandler() { engine::Broadcaster::Broadcast(Messages::kSkip); }

}  // namespace Games
