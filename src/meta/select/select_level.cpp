/*
 * Shows the levels as a recycling list of cells and turns a tap into a request to play. When the
 * screen opens, the presenter builds one record per level and hands the records to the view, which
 * acts as the scroller's data source and fills an IconLevel for each row. A tap on an open cell
 * starts a short routine that broadcasts the level's order; the presenter hears it, broadcasts the
 * play message and hides the screen. The presenter listens only between OnShow and OnHide, and the
 * view needs InitData before UpdateItem.
 */
#include "meta/select/select_level.h"

#include <fmt/format.h>

#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/scene_presenter.h"
#include "game/game_messages.h"
#include "meta/common/meta_common.h"

namespace Games {
namespace {

// The order is taken by value when the tap happens, so the level announced after the half second
// stays the same even if the cell has been given another level by then.
engine::Routine PlayGame(int levelOrder) {
    co_yield engine::wait::Seconds(0.5);
    engine::Broadcaster::Broadcast(MetaMessages::kClickLevel, levelOrder);
}

}  // namespace

std::string CellLevel::ToString() const { return fmt::format("Idx:{0} Name:{1}", Idx, Name); }

const char* NameOf(LevelState state) {
    // There is no default case, so a compiler can warn when a new state is left out; a value
    // outside the enumeration falls through to the empty name.
    switch (state) {
        case LevelState::Development:
            return "Development";
        case LevelState::Lock:
            return "Lock";
        case LevelState::Unlock:
            return "Unlock";
        case LevelState::Select:
            return "Select";
        case LevelState::Playing:
            return "Playing";
    }
    return "";
}

// ---- IconLevel

void IconLevel::Describe(engine::Fields<IconLevel>& f) {
    // The strings are the names under which a template supplies the fields. As the references are
    // optional, each use in this class tests them with TryGet first.
    f.Optional("imgIcon", &IconLevel::imgIcon);
    f.Optional("lockIcon", &IconLevel::lockIcon);
    f.Optional("unlockIcon", &IconLevel::unlockIcon);
    f.Optional("lockIconAds", &IconLevel::lockIconAds);
    f.Optional("textLevel", &IconLevel::textLevel);
    f.Optional("gameObjectIcon", &IconLevel::gameObjectIcon);
    f.Optional("BtnItem", &IconLevel::BtnItem);
    f.Optional("lvIcon", &IconLevel::lvIcon);
    f.Optional("ease", &IconLevel::ease);
}

// Changes no picture: it only remembers the row and the loader. The row is later used for the
// tap's log line.
void IconLevel::SetItemSprite(int dataIndex, Tavo::Games::AssetManagement::IAssetLoader* loader) {
    lvIcon = dataIndex;
    assetLoader = loader;
}

void IconLevel::SetState(int index, int levelTop) {
    // The index counts from 0 and levelTop from 1. With levelTop 5, rows 0 to 3 are Unlock, row 4
    // is Select and row 5 onwards is Lock.
    State = index < levelTop - 1 ? LevelState::Unlock : index == levelTop - 1 ? LevelState::Select : LevelState::Lock;
    auto* icon = imgIcon.TryGet();
    // The picture the cell came with is remembered the first time, because the locked branch below
    // replaces it and a reused cell must be able to get it back.
    if (icon && iconSprite_.Empty()) iconSprite_ = icon->sprite;
    if (icon && icon->sprite != iconSprite_) icon->SetSprite(iconSprite_.address);
    // A reused cell may still look locked, so it first returns to the open look; only a locked row
    // goes on past the early return.
    if (auto* l = lockIcon.TryGet()) l->SetActive(false);
    if (auto* t = textLevel.TryGet()) t->GetObject().SetActive(true);
    if (State != LevelState::Lock) return;
    if (icon) icon->SetSprite("");
    engine::Log::Info(std::string("stageLevel  ") + NameOf(State));
    if (auto* l = lockIcon.TryGet()) l->SetActive(true);
    if (auto* t = textLevel.TryGet()) t->GetObject().SetActive(false);
}

// Pads to two digits: 7 becomes "07", while 100 stays "100".
void IconLevel::SetLevel(int index) {
    if (auto* t = textLevel.TryGet()) t->SetText(fmt::format("{:02}", index));
}

void IconLevel::SetRotation() {
    // Reads dataIcon, so BindData must store the record first. An even Idx turns the icon by 180
    // degrees about the vertical axis and an odd one sets it back to 0; both cases are written out
    // because the cell may have shown the other kind before.
    bool even = dataIcon.Idx % 2 == 0;
    engine::Vec3 turn = even ? engine::Vec3(0, 180, 0) : engine::Vec3(0);
    if (auto* icon = imgIcon.TryGet()) icon->GetObject().SetLocalEulerAngles(turn);
    if (auto* u = unlockIcon.TryGet()) u->SetLocalEulerAngles(turn);
    if (!lockIconAds.empty())
        if (auto* first = lockIconAds.front().TryGet())
            first->SetLocalPosition(even ? engine::Vec3(-9, 26, 0) : engine::Vec3(0, 26, 0));
    if (!even)
        for (auto& mark : lockIconAds)
            if (auto* m = mark.TryGet()) m->SetLocalEulerAngles(engine::Vec3(0));
}

void IconLevel::BindData(const CellLevel& data) {
    dataIcon = data;
    if (auto* b = BtnItem.TryGet()) {
        // Cells are bound again on each reuse. Without this removal the handlers would pile up and
        // one tap would start several play routines.
        b->clicked.Remove(this, &IconLevel::OnClick_BtnItem);
        b->clicked.Add(this, &IconLevel::OnClick_BtnItem);
        Meta::CellControls::Set(b->GetObject(), fmt::format("IconLevel/BtnItem/{}", data.Idx));
    }
    if (auto* t = textLevel.TryGet()) t->SetText(data.Name);
    GetObject().SetName("Cell " + std::to_string(data.Idx));
    SetRotation();
}

void IconLevel::OnClick_BtnItem() {
    // Taps on Lock and Development cells do nothing.
    if (State != LevelState::Unlock && State != LevelState::Select && State != LevelState::Playing) return;
    if (auto* icon = gameObjectIcon.TryGet())
        for (float to : {1.1f, 1.4f, 1.0f}) engine::Tweens::Scale(*icon, to, 0.3f).SetEase(ease);
    engine::Log::Info("Onclick + " + std::to_string(lvIcon));
    // Sends the level's order from the record, not the row number logged above.
    StartRoutine(PlayGame(dataIcon.Idx));
}

// Takes back the control entry that BindData made for the button.
void IconLevel::OnDestroy() {
    if (auto* b = BtnItem.TryGet()) Meta::CellControls::Remove(b->GetObject());
}

// ---- SelectLevelView

void SelectLevelView::Describe(engine::Fields<SelectLevelView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("canvasGroup", &SelectLevelView::canvasGroup);
    f.Optional("bgImage", &SelectLevelView::bgImage);
    f.Optional("popUp", &SelectLevelView::popUp);
    f.Optional("bgFade", &SelectLevelView::bgFade);
    f.Optional("rectTransformItem", &SelectLevelView::rectTransformItem);
    f.Optional("cellTemplate", &SelectLevelView::cellTemplate);
    f.Optional("btnQuit", &SelectLevelView::btnQuit);
    f.Optional("scroller", &SelectLevelView::scroller);
    f.Optional("cellSize", &SelectLevelView::cellSize);
}

void SelectLevelView::Initialize() {
    BaseView::Initialize();
    // The template only serves as a pattern for cells and must not show itself; CellAt switches
    // each cell on.
    if (auto* t = cellTemplate.TryGet()) t->SetActive(false);
    if (auto* b = btnQuit.TryGet()) {
        b->clicked.Add(this, &SelectLevelView::Quit);
        report_.AddControl("btnQuit", &b->GetObject());
    }
}

void SelectLevelView::OnDestroy() {
    // The scroller points to this view as its data source, so the link is cut before the view
    // goes.
    if (auto* s = scroller.TryGet()) s->SetDataSource(nullptr);
    BaseView::OnDestroy();
}

void SelectLevelView::InitData(GameData& data, Tavo::Games::AssetManagement::IAssetLoader* loader,
                               const RemoteLevel::ILevelRepository& repository, std::vector<CellLevel> cells) {
    // Only stores what it gets. The game data and repository are kept by address and must outlive
    // the view's use of them; nothing is drawn until UpdateItem.
    gameData = &data;
    assetLoader = loader;
    levelRepository = &repository;
    dataCellLevel = std::move(cells);
}

void SelectLevelView::UpdateItem() {
    auto* s = scroller.TryGet();
    if (!s) return;
    // The list needs its viewport's size, which the canvas gives only once it has laid out.
    engine::Canvas::ForceUpdateCanvases();
    s->SetDataSource(this);
    s->ReloadData();
    // Level orders count from 1 and rows from 0, so current level 12 brings row 11 into view.
    if (gameData) s->JumpToDataIndex(gameData->CurrentLevelOrder - 1);
}

void SelectLevelView::Show() {
    engine::Log::Info("show select level");
    BaseView::Show();
    report_.Shown();
    if (auto* g = canvasGroup.TryGet()) {
        // Undoes what Hide left behind: an alpha of 0 and a group that takes no input.
        g->alpha = 1;
        g->interactable = true;
    }
    if (auto* bg = bgImage.TryGet()) {
        bg->SetAlpha(0);
        engine::Tweens::Fade(*bg, 1, 0.2f);
    }
    if (auto* p = popUp.TryGet()) engine::Tweens::Scale(*p, 1.0f, 0.5f).SetEase(engine::Ease::OutElastic);
    FadeIn();
}

void SelectLevelView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    if (auto* g = canvasGroup.TryGet()) g->interactable = false;
    // Shrinks the popup to nothing, which gives the next Show a scale of 0 to grow from.
    if (auto* p = popUp.TryGet()) engine::Tweens::Scale(*p, 0.0f, 0.2f);
    FadeOut();
    if (auto* g = canvasGroup.TryGet()) g->alpha = 0;
}

// Works on a cover image, so the screen appears as the cover goes from opaque to clear; FadeOut
// runs the same cover the other way.
void SelectLevelView::FadeIn() {
    if (auto* fade = bgFade.TryGet()) {
        fade->SetAlpha(1);
        engine::Tweens::Fade(*fade, 0, 0.3f).SetEase(engine::Ease::Linear);
    }
}

void SelectLevelView::FadeOut() {
    if (auto* fade = bgFade.TryGet()) {
        fade->SetAlpha(0);
        engine::Tweens::Fade(*fade, 1, 0.3f).SetEase(engine::Ease::Linear);
    }
}

void SelectLevelView::CleanChildren() {
    auto* item = rectTransformItem.TryGet();
    if (!item) return;
    engine::Object& list = item->GetObject();
    // Goes from the last child to the first, because each immediate removal shifts the children
    // after it. With three children i takes 2, 1 and 0; with none the body never runs.
    for (std::size_t i = list.ChildCount(); i-- > 0;) list.GetWorld().DestroyImmediate(list.Child(i));
}

int SelectLevelView::CellCount(engine::RecyclingScrollView&) { return static_cast<int>(dataCellLevel.size()); }

float SelectLevelView::CellSize(engine::RecyclingScrollView&, int) { return cellSize; }

engine::Object& SelectLevelView::CellAt(engine::RecyclingScrollView& view, int dataIndex) {
    engine::Object& cell = view.GetCell(*cellTemplate);
    cell.SetActive(true);
    if (auto* icon = cell.GetComponent<IconLevel>()) {
        icon->SetItemSprite(dataIndex, assetLoader);
        icon->SetLevel(dataIndex);
        // Without game data the top level is taken as 1, so only row 0 is open.
        icon->SetState(dataIndex, gameData ? gameData->LevelTop : 1);
        // Comes last on purpose: BindData replaces the padded row number with the record's name.
        // Row 4 first gets "04", then "5" if its level has order 5.
        if (dataIndex < static_cast<int>(dataCellLevel.size())) icon->BindData(dataCellLevel[dataIndex]);
    }
    return cell;
}

// ---- SelectLevelPresenter

SelectLevelPresenter::SelectLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                           const RemoteLevel::ILevelRepository& repository, GameData& data,
                                           Tavo::Games::AssetManagement::IAssetLoader* loader,
                                           std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads, int)
    : BaseViewPresenter(scenePresenter, transform),
      gameData(data),
      adAdapter(std::move(ads)),
      levelRepository(repository),
      assetLoader(loader) {
    std::string all;
    for (const auto& level : repository.GetAll()) all += (all.empty() ? "" : ", ") + level.Id();
    engine::Log::Info("UpdateItem   [" + all + "]");
}

// Within a destructor this call runs this class's OnHide, never a further override. It also runs
// when the screen was never shown, with nothing to remove.
SelectLevelPresenter::~SelectLevelPresenter() { OnHide(); }  // whatever it heard while it showed

void SelectLevelPresenter::AddViews() {
    selectLevelView = AddView<SelectLevelView>("default", true);
    if (selectLevelView) view_ = engine::Ref<SelectLevelView>(selectLevelView);
    if (selectLevelView) selectLevelView->Hide();  // nothing on screen until the screen is shown
}

void SelectLevelPresenter::OnShow() {
    // If the view is gone, nothing is registered and the screen stays without data.
    auto* v = view_.TryGet();
    if (!v) return;
    Datas.clear();
    // Both the index and the visible name come from the level's order, so this order is what a tap
    // finally broadcasts.
    for (const auto& level : levelRepository.GetAll()) Datas.push_back({level.Order(), std::to_string(level.Order())});
    v->InitData(gameData, assetLoader, levelRepository, Datas);
    v->OnClickClose.Add(this, &SelectLevelPresenter::ClosePopUp);
    v->UpdateItem();
    engine::Broadcaster::AddListener(MetaMessages::kClickLevel, this, &SelectLevelPresenter::ClickLevelHandler);
}

void SelectLevelPresenter::OnHide() {
    if (auto* v = view_.TryGet()) v->OnClickClose.Remove(this, &SelectLevelPresenter::ClosePopUp);
    // Done even when the view no longer exists, because the broadcaster would otherwise keep a
    // handler bound to this presenter.
    engine::Broadcaster::RemoveListener(MetaMessages::kClickLevel, this, &SelectLevelPresenter::ClickLevelHandler);
}

void SelectLevelPresenter::ClickLevelHandler(int levelOrder) {
    // Passes the order on unchanged, and sends it before the selection and home screens are
    // hidden.
    engine::Broadcaster::Broadcast(Messages::kPlayLevel, levelOrder);
    Hide();
    Meta::HideHomeScreen(ScenePresenter());
}

void SelectLevelPresenter::ClosePopUp() {
    Hide();
    engine::Log::Info("Close popup select level");
}

}  // namespace Games
