/*
 * Fills two recycling lists of special levels from an icon table, and runs a dialog and a moving
 * background. ReadSheet turns sheet rows into icons, the database checks their ids, and a
 * presenter hands the list and the player data to its view on show. The scroll view then pulls
 * cells through CellAt, whose Fill call sets the lock state for that index. A click leaves the
 * cell as a broadcast, while the back button goes through the view's event to the presenter. Lock
 * state is worked out when a cell is filled, so it stands until a reload fills the cell again.
 */
#include "meta/special/special_levels.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "data/player/game_data.h"
#include "engine/content/content.h"
#include "engine/core/broadcaster.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/scene_presenter.h"
#include "game/screens/win/win_view.h"
#include "meta/common/meta_common.h"

namespace Games {
namespace {
constexpr const char* kIconFolder = "meta/Icon/";
constexpr engine::Color kLockedTint{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
constexpr double kDay = 24 * 3600;

/// The clock the first session's time was written with.
double Now() { return static_cast<double>(std::time(nullptr)); }

}  // namespace

// ---- the icon table

SpecialLevelIconDatabase::SpecialLevelIconDatabase(std::vector<SpecialLevelIcon> icons) : icons_(std::move(icons)) {
    // byId_ maps an id to a position in icons_, so icons_ must keep its order once built. emplace
    // leaves an existing key alone and reports false, which is how the second icon of an id is
    // caught.
    for (std::size_t i = 0; i < icons_.size(); ++i)
        if (!byId_.emplace(icons_[i].Id, i).second)
            throw engine::ContentError("two special-level icons have the id " + std::to_string(icons_[i].Id));
}

// An unknown id is logged and gives an empty optional. A hit gives a copy, so changing the result
// does not touch the table.
std::optional<SpecialLevelIcon> SpecialLevelIconDatabase::Get(int id) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) {
        engine::Log::Error("Icon does not exist " + std::to_string(id));
        return std::nullopt;
    }
    return icons_[it->second];
}

std::vector<SpecialLevelIcon> SpecialLevelIconDatabase::ReadSheet(const std::string& sheetName,
                                                                  const std::string& address) {
    // The list lives outside the try block: if a row throws, that row and those after it are lost,
    // but the rows before it are still returned. A file without the sheet, or whose sheet is not a
    // list, gives an empty result and no log line.
    std::vector<SpecialLevelIcon> icons;
    try {
        engine::Data root = engine::ParseJson(engine::Content::Read(address), address);
        if (const engine::Data* rows = root.Find(sheetName); rows && rows->IsList())
            for (const engine::Data& row : rows->AsList()) {
                SpecialLevelIcon icon;
                // A missing column keeps the struct's default. A row without an Id therefore gets
                // 0, and two such rows would make the database constructor throw.
                if (const auto* v = row.Find("Id")) icon.Id = v->AsInt();
                if (const auto* v = row.Find("ContainerId")) icon.ContainerId = v->AsString();
                if (const auto* v = row.Find("IconName")) icon.IconName = v->AsString();
                icons.push_back(std::move(icon));
            }
    } catch (const std::exception& e) {
        engine::Log::Error("[special] the icons \"" + sheetName + "\" cannot be read: " + e.what());
    }
    return icons;
}

// ---- cells

void SpecialLevelCell::Describe(engine::Fields<SpecialLevelCell>& f) {
    f.Optional("icon", &SpecialLevelCell::icon);
    f.Optional("iconLock", &SpecialLevelCell::iconLock);
    f.Optional("iconFinish", &SpecialLevelCell::iconFinish);
    f.Optional("playButton", &SpecialLevelCell::playButton);
    f.Optional("conditionTxt", &SpecialLevelCell::conditionTxt);
}

void SpecialLevelCell::Start() {
    if (auto* b = playButton.TryGet()) b->clicked.Add(this, &SpecialLevelCell::OnClickHandler);
}

void SpecialLevelCell::OnDestroy() {
    // Undoes the registration made in Bind, which is keyed by the button's object.
    if (auto* b = playButton.TryGet()) Meta::CellControls::Remove(b->GetObject());
}

void SpecialLevelCell::OnClickHandler() {
    // A finished cell ignores the click just as a locked one does.
    if (levelCellState != LevelCellState::Unlock) return;
    // levelOrder counts from 0 and the message from 1: the entry at index 0 asks for level 1.
    engine::Broadcaster::Broadcast(MetaMessages::kPlaySpecialLevel, containerId, levelOrder + 1);
}

// Writes the tint and both marks on each call, including the white tint and the "off" cases,
// because a recycled cell still carries the look of its last entry. The stored state is what
// OnClickHandler tests, so look and click stay in step.
void SpecialLevelCell::ShowState(LevelCellState state) {
    levelCellState = state;
    if (auto* i = icon.TryGet()) i->SetColor(state == LevelCellState::Lock ? kLockedTint : engine::Color{1, 1, 1, 1});
    if (auto* l = iconLock.TryGet()) l->SetActive(state == LevelCellState::Lock);
    if (auto* f = iconFinish.TryGet()) f->SetActive(state == LevelCellState::Finish);
}

// Stores what a click will send and names the button by class and index, for example
// "BonusLevelCell/2". It has to run for each new entry a recycled cell shows, or the click would
// ask for the old level.
void SpecialLevelCell::Bind(const std::string& iconName, int index, const std::string& container,
                            const char* cellClass) {
    containerId = container;
    levelOrder = index;
    if (auto* i = icon.TryGet()) i->SetSprite(kIconFolder + iconName + ".svg");
    if (auto* b = playButton.TryGet()) Meta::CellControls::Set(b->GetObject(), fmt::format("{}/{}", cellClass, index));
}

void BonusLevelCell::Describe(engine::Fields<BonusLevelCell>& f) {
    f.Inherit<SpecialLevelCell>();
    f.Optional("levelTxt", &BonusLevelCell::levelTxt);
}

void BonusLevelCell::SetData(const std::string& iconName, LevelCellState state, int index,
                             const std::string& container) {
    Bind(iconName, index, container, "BonusLevelCell");
    if (auto* t = levelTxt.TryGet()) t->SetText("Chapter " + std::to_string(index + 1));
    // Index 2 reads "Chapter 3" and "Unlock at level 30". The text is written for an open cell
    // too; SetState then hides it.
    if (auto* t = conditionTxt.TryGet()) t->SetText("Unlock at level " + std::to_string(index * 10 + 10));
    SetState(state);
}

void BonusLevelCell::SetState(LevelCellState state) {
    ShowState(state);
    if (auto* t = conditionTxt.TryGet()) t->GetObject().SetActive(state == LevelCellState::Lock);
}

void ChallengeLevelCell::Describe(engine::Fields<ChallengeLevelCell>& f) { f.Inherit<SpecialLevelCell>(); }

void ChallengeLevelCell::SetData(const std::string& iconName, int index, const std::string& container,
                                 const std::string& firstSessionTime) {
    Bind(iconName, index, container, "ChallengeLevelCell");
    // The entry at index i opens i times 24 hours after the first session: with a start at noon on
    // Monday, index 0 is open at once and index 2 opens at noon on Wednesday. A time that cannot
    // be parsed counts as 0, the epoch, which puts the unlock far in the past and leaves the entry
    // open.
    unlockTime = static_cast<double>(GameData::ParseSessionTime(firstSessionTime).value_or(0)) + index * kDay;
    // Must be set before ChangeState, which prints it for a locked cell. It is zero or negative
    // for an open one, whose text does not use it.
    remainTime = unlockTime - Now();
    ChangeState(SetCellState());
}

LevelCellState ChallengeLevelCell::SetCellState() const {
    return unlockTime <= Now() ? LevelCellState::Unlock : LevelCellState::Lock;
}

// Unlike the bonus cell, the condition text stays visible when the entry is open and is reworded
// instead.
void ChallengeLevelCell::ChangeState(LevelCellState state) {
    ShowState(state);
    if (auto* t = conditionTxt.TryGet())
        t->SetText(state == LevelCellState::Lock ? "Unlock after " + FormatTimeSpan(remainTime) : "Unlocked");
}

std::string ChallengeLevelCell::FormatTimeSpan(double seconds) {
    // Rounds down to whole hours: 200000 seconds are 2 days with 27200 left over, so "2d 7h". The
    // last hour before the unlock reads "0d 0h".
    auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{0}d {1}h", whole / 86400, (whole % 86400) / 3600);
}

// ---- list views

template <class Cell>
void SpecialLevelView<Cell>::Initialize() {
    BaseView::Initialize();
    // The template serves as the pattern for GetCell and must not show up as an entry itself;
    // CellAt switches the finished cells on.
    if (auto* t = cellTemplate.TryGet()) t->SetActive(false);
    if (auto* b = backButton.TryGet()) {
        b->clicked.Add(this, &SpecialLevelView::Back);
        report_.AddControl("backButton", &b->GetObject());
    }
}

template <class Cell>
void SpecialLevelView<Cell>::OnDestroy() {
    // The view is itself the scroller's data source, so the link is cut before the view goes;
    // otherwise the scroller would keep pointing at a destroyed object.
    if (auto* s = scroller.TryGet()) s->SetDataSource(nullptr);
    BaseView::OnDestroy();
}

template <class Cell>
void SpecialLevelView<Cell>::Show() {
    BaseView::Show();
    report_.Shown();
    FadeOut();
}

template <class Cell>
void SpecialLevelView<Cell>::Hide() {
    BaseView::Hide();
    report_.Hidden();
    FadeIn();
}

// The names refer to the background image, not to the screen. Show fades the image away over one
// second, and Hide brings it back in 0.05 seconds so that the next Show starts from a full image
// again.
template <class Cell>
void SpecialLevelView<Cell>::FadeOut() {
    if (auto* bg = bgImage.TryGet()) engine::Tweens::Fade(*bg, 0, 1.0f);
}

template <class Cell>
void SpecialLevelView<Cell>::FadeIn() {
    if (auto* bg = bgImage.TryGet()) engine::Tweens::Fade(*bg, 1, 0.05f);
}

template <class Cell>
void SpecialLevelView<Cell>::LoadData(const std::vector<SpecialLevelIcon>& list, GameData& data) {
    gameData = &data;
    for (const auto& entry : list) {
        // On the first call icons is empty, so the loop copies the list and goes on to the
        // scroller. On a repeat the test holds at the first entry and the function returns; the
        // presenter's OnShow calls ReloadScrollData next, which refreshes the cells. An empty list
        // skips the loop and still reaches the scroller.
        if (icons.size() >= list.size()) return;  // loaded before: only a reload follows
        icons.push_back(entry);
    }
    if (auto* s = scroller.TryGet()) {
        s->SetDataSource(this);
        s->ReloadData(0);
    }
}

template <class Cell>
void SpecialLevelView<Cell>::ReloadScrollData() {
    // The list needs its viewport's size, which the canvas gives only once it has laid out.
    engine::Canvas::ForceUpdateCanvases();
    if (auto* s = scroller.TryGet()) {
        s->SetDataSource(this);
        s->ReloadData(0);
    }
}

template <class Cell>
engine::Object& SpecialLevelView<Cell>::CellAt(engine::RecyclingScrollView& view, int dataIndex) {
    // The cell may have shown another index before, so the name and the contents are set again
    // here. Fill reads icons[dataIndex], which needs an index below CellCount.
    engine::Object& cell = view.GetCell(*cellTemplate);
    cell.SetActive(true);
    cell.SetName(std::to_string(dataIndex));
    if (auto* c = cell.GetComponent<Cell>()) Fill(*c, dataIndex);
    return cell;
}

void BonusView::Describe(engine::Fields<BonusView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("bgImage", &BonusView::bgImage);
    f.Optional("backButton", &BonusView::backButton);
    f.Optional("scroller", &BonusView::scroller);
    f.Optional("cellTemplate", &BonusView::cellTemplate);
}

LevelCellState BonusView::SetCellState(int dataIndex) const {
    int container = gameData ? gameData->CurrentContainer : 0;
    // The comparison is strict: index 0 is still locked at container 10 and opens at 11, index 1
    // opens at 21. Without player data the container counts as 0 and the entry is locked.
    return dataIndex * 10 + 10 < container ? LevelCellState::Unlock : LevelCellState::Lock;
}

void BonusView::Fill(BonusLevelCell& cell, int dataIndex) {
    const auto& icon = icons[dataIndex];
    cell.SetData(icon.IconName, SetCellState(dataIndex), dataIndex, icon.ContainerId);
}

void ChallengeView::Describe(engine::Fields<ChallengeView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("bgImage", &ChallengeView::bgImage);
    f.Optional("backButton", &ChallengeView::backButton);
    f.Optional("scroller", &ChallengeView::scroller);
    f.Optional("cellTemplate", &ChallengeView::cellTemplate);
}

void ChallengeView::Fill(ChallengeLevelCell& cell, int dataIndex) {
    const auto& icon = icons[dataIndex];
    cell.SetData(icon.IconName, dataIndex, icon.ContainerId, gameData ? gameData->firstSessionTime : "");
}

// The template's member functions are defined in this file, not in the header, so the two cell
// types are instantiated here, after those definitions. A further cell type needs its own line or
// linking fails.
template class SpecialLevelView<BonusLevelCell>;
template class SpecialLevelView<ChallengeLevelCell>;

void BonusViewPresenter::BackButtonHandler() {
    if (auto* self = ScenePresenter().GetViewPresenter<BonusViewPresenter>()) self->Hide();
}

void ChallengeViewPresenter::BackButtonHandler() {
    if (auto* win = ScenePresenter().GetViewPresenter<WinViewPresenter>()) win->Show();
}

// ---- the bonus-level dialog

void BonusLevelDialog::Describe(engine::Fields<BonusLevelDialog>& f) {
    f.Inherit<Qorv::UI::SimpleAnimModalDialog>();
    f.Optional("contentText", &BonusLevelDialog::contentText);
    f.Optional("noText", &BonusLevelDialog::noText);
    f.Optional("yesText", &BonusLevelDialog::yesText);
    f.Optional("yesButton", &BonusLevelDialog::yesButton);
    f.Optional("noButton", &BonusLevelDialog::noButton);
    f.Optional("levelIcon", &BonusLevelDialog::levelIcon);
    f.Optional("adsIcon", &BonusLevelDialog::adsIcon);
    f.Optional("panel", &BonusLevelDialog::panel);
}

void BonusLevelDialog::Start() {
    if (auto* b = yesButton.TryGet()) b->clicked.Add(this, &BonusLevelDialog::OnClickYes);
    if (auto* b = noButton.TryGet()) b->clicked.Add(this, &BonusLevelDialog::OnClickNo);
    // OutBack carries the scale a little past 1 before it settles, which gives the panel its pop.
    if (auto* p = panel.TryGet()) engine::Tweens::Scale(*p, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void BonusLevelDialog::SetLevelIcon(const std::string& sprite) {
    if (auto* i = levelIcon.TryGet()) i->SetSprite(sprite);
}
void BonusLevelDialog::SetContentText(const std::string& text) {
    if (auto* t = contentText.TryGet()) t->SetText(text);
}
void BonusLevelDialog::SetNoText(const std::string& text) {
    if (auto* t = noText.TryGet()) t->SetText(text);
}
void BonusLevelDialog::SetYesText(const std::string& text) {
    if (auto* t = yesText.TryGet()) t->SetText(text);
}
void BonusLevelDialog::SetAdsIconVisible(bool visible) {
    if (auto* i = adsIcon.TryGet()) i->SetEnabled(visible);
}

void BonusLevelDialog::OnClickYes() {
    // The callbacks run before Hide because Hide clears both events; the other way round the
    // answer would be lost.
    onClickYesEvent.Invoke();
    Hide();
}

void BonusLevelDialog::OnClickNo() {
    onClickNoEvent.Invoke();
    Hide();
}

// Dropping both callbacks here means a further click while the dialog is closing does not run them
// a second time.
void BonusLevelDialog::Hide() {
    SimpleAnimModalDialog::Hide();
    onClickYesEvent.Clear();
    onClickNoEvent.Clear();
}

// ---- the looping background

void LoopBackground::Describe(engine::Fields<LoopBackground>& f) {
    f.Optional("bgPanels", &LoopBackground::bgPanels);
    f.Optional("startPos", &LoopBackground::startPos);
    f.Optional("target", &LoopBackground::target);
    f.Optional("parentCanvas", &LoopBackground::parentCanvas);
}

void LoopBackground::FixedUpdate() {
    auto* canvas = parentCanvas.TryGet();
    auto* to = target.TryGet();
    auto* from = startPos.TryGet();
    if (!canvas || !canvas->IsActiveAndEnabled() || !to || !from) return;
    // Half a unit per second: with a fixed step of 0.02 seconds a panel moves 0.01 units.
    float step = 0.5f * engine::Time::FixedDeltaTime();
    for (auto& ref : bgPanels) {
        auto* panel = ref.TryGet();
        if (!panel) continue;
        engine::Vec3 p = panel->Position(), goal = to->Position();
        engine::Vec3 d = goal - p;
        float length = glm::length(d);
        // The snap keeps a panel from overshooting the goal, and also covers a distance of zero,
        // where dividing by length would give no valid direction.
        panel->SetPosition(length <= step ? goal : p + d / length * step);
        engine::Vec3 now = panel->Position();
        // Depth is left out of this test, so a panel restarts once it is within 0.1 of the target
        // in x and y, even if its z still differs.
        if (glm::length(engine::Vec2(now.x - goal.x, now.y - goal.y)) < 0.1f) panel->SetPosition(from->Position());
    }
}

}  // namespace Games
