/*
 * Shows a prototype shop of characters read from a YAML list. When shown, the presenter has the
 * view place one cell per row under its container, locked or not by the player's top level. A
 * press of the back button runs two listeners of the view: the first reaches the presenter, which
 * hides the shop and brings the settings and home screens, and the second destroys the cells,
 * which the next showing builds anew.
 */
#include "devtools/shop/demo_shop.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/content/yaml.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/scene_presenter.h"
#include "meta/common/meta_common.h"

namespace Games {

void ItemShopPimlo::Describe(engine::Fields<ItemShopPimlo>& f) {
    f.Optional("textName", &ItemShopPimlo::textName);
    f.Optional("textSex", &ItemShopPimlo::textSex);
    f.Optional("textId", &ItemShopPimlo::textId);
    f.Optional("imageLock", &ItemShopPimlo::imageLock);
    f.Optional("statusLevelPimlo", &ItemShopPimlo::statusLevelPimlo);
}

// Fills the labels and stores the status, but switches nothing on or off; StatusItem does that
// from the stored value and so must follow. Labels that are not set are skipped.
void ItemShopPimlo::SetInformation(int id, const std::string& name, const std::string& sex, StatusLevelPimlo status) {
    if (auto* l = textId.TryGet()) l->SetText(std::to_string(id));
    if (auto* l = textName.TryGet()) l->SetText(name);
    if (auto* l = textSex.TryGet()) l->SetText(sex);
    statusLevelPimlo = status;
    engine::Log::Info(std::string(" status:") + (status == StatusLevelPimlo::locks ? "locks" : "unlocks"));
}

void ItemShopPimlo::StatusItem() {
    // A locked cell shows its lock image and hides the three labels; an unlocked one does the
    // reverse.
    bool locked = statusLevelPimlo == StatusLevelPimlo::locks;
    for (auto* l : {textName.TryGet(), textSex.TryGet(), textId.TryGet()})
        if (l) l->GetObject().SetActive(!locked);
    if (auto* i = imageLock.TryGet()) i->GetObject().SetActive(locked);
}

void Demo_ShopView::Describe(engine::Fields<Demo_ShopView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("canvasGroup", &Demo_ShopView::canvasGroup);
    f.Optional("iconShopPimlo", &Demo_ShopView::iconShopPimlo);
    f.Optional("posRectTransform", &Demo_ShopView::posRectTransform);
    f.Optional("btnBackHome", &Demo_ShopView::btnBackHome);
}

void Demo_ShopView::Initialize() {
    BaseView::Initialize();
    // In this order: the presenter hears the press, then the cells go.
    if (auto* b = btnBackHome.TryGet()) {
        b->clicked.Add(this, &Demo_ShopView::BackClicked);
        b->clicked.Add(this, &Demo_ShopView::CallBtnBack);
        report_.AddControl("btnBackHome", &b->GetObject());
    }
}

void Demo_ShopView::Show() {
    BaseView::Show();
    report_.Shown();
}

void Demo_ShopView::Hide() {
    BaseView::Hide();
    report_.Hidden();
}

void Demo_ShopView::BackClicked() { OnClickButtonBack.Invoke(); }

ItemShopPimlo* Demo_ShopView::InitIconShopPimlo(const SheetShopPimlo& row, StatusLevelPimlo status) {
    auto* container = posRectTransform.TryGet();
    if (!container) return nullptr;
    engine::Object& cell = engine::Templates::InstantiateNow(iconShopPimlo, &container->GetObject());
    cell.SetLocalPosition({0, 0, 0});
    cell.SetLocalScale({1, 1, 1});
    auto* item = cell.GetComponent<ItemShopPimlo>();
    if (!item) {
        engine::Log::Error("[shop] the cell \"" + iconShopPimlo + "\" has no ItemShopPimlo");
        return nullptr;
    }
    item->SetInformation(row.Id, row.Name, row.Sex, status);
    item->StatusItem();
    return item;
}

void Demo_ShopView::CallBtnBack() {
    auto* container = posRectTransform.TryGet();
    if (!container) return;
    engine::Object& list = container->GetObject();
    // Goes from the last child down because each destruction shortens the list at once: three
    // children are visited as 2, 1, 0. The value is compared before it is decremented, so the loop
    // ends at 0 without using a wrapped index, also for an empty list.
    for (std::size_t i = list.ChildCount(); i-- > 0;) list.GetWorld().DestroyImmediate(list.Child(i));
}

Demo_ShopViewPresenter::Demo_ShopViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                               std::vector<SheetShopPimlo> rows, GameData& data)
    : BaseViewPresenter(scenePresenter, transform), listShopPimlo(std::move(rows)), gameDatas(data) {}

Demo_ShopViewPresenter::~Demo_ShopViewPresenter() {
    // The view can be gone before its presenter; the Ref then gives null and there is nothing to
    // detach. Otherwise the handler must go, since it points to this presenter.
    if (auto* v = view_.TryGet()) v->OnClickButtonBack.Remove(this, &Demo_ShopViewPresenter::OnClickButtonBackHandle);
}

void Demo_ShopViewPresenter::AddViews() {
    demoShopView = AddView<Demo_ShopView>("default", true);
    if (demoShopView) view_ = engine::Ref<Demo_ShopView>(demoShopView);
}

void Demo_ShopViewPresenter::OnShow() {
    // Added at show and removed at hide, so that a shop off screen does not answer the button.
    if (auto* v = view_.TryGet()) v->OnClickButtonBack.Add(this, &Demo_ShopViewPresenter::OnClickButtonBackHandle);
    InitIconShop();
}

void Demo_ShopViewPresenter::OnHide() {
    if (auto* v = view_.TryGet()) v->OnClickButtonBack.Remove(this, &Demo_ShopViewPresenter::OnClickButtonBackHandle);
}

void Demo_ShopViewPresenter::OnClickButtonBackHandle() {
    Hide();
    Meta::ShowSettingScreen(ScenePresenter());
    Meta::ShowHomeScreen(ScenePresenter());
}

void Demo_ShopViewPresenter::InitIconShop() {
    auto* v = view_.TryGet();
    if (!v) return;
    // The row's Id doubles as the level that opens it: with LevelTop at 5, Id 5 is unlocked since
    // 5 < 5 is false, and Id 6 is locked.
    for (const SheetShopPimlo& row : listShopPimlo)
        v->InitIconShopPimlo(row, gameDatas.LevelTop < row.Id ? StatusLevelPimlo::locks : StatusLevelPimlo::unlocks);
}

// A failure to read or parse is logged and not passed on: the caller gets the rows gathered before
// it, which is an empty list when the file itself could not be read or is not a list.
std::vector<SheetShopPimlo> LoadPimloRows(const std::string& address) {
    std::vector<SheetShopPimlo> rows;
    try {
        engine::Data data = engine::ParseYaml(engine::Content::Read(address), address);
        if (!data.IsList()) throw std::runtime_error("not a list");
        for (const engine::Data& r : data.AsList()) {
            SheetShopPimlo row;
            // A missing key leaves the row's default for that field, and a fractional Id is cut
            // toward zero, so 7.9 becomes 7.
            if (const auto* id = r.Find("Id")) row.Id = static_cast<int>(id->AsDouble());
            if (const auto* name = r.Find("Name")) row.Name = name->AsString();
            if (const auto* sex = r.Find("Sex")) row.Sex = sex->AsString();
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[shop] the characters \"" + address + "\" cannot be read: " + e.what());
    }
    return rows;
}

}  // namespace Games
