#pragma once
// The prototype shop: a screen listing collectible characters (Pimlo) as cells, locking those
// beyond the player's progress (a character unlocks once LevelTop reaches its id). Every show adds
// a fresh set of cells; the back button removes them all.

#include <string>
#include <vector>

#include "data/player/game_data.h"
#include "data/sheet/sheet_rows.h"
#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Games {
enum class StatusLevelPimlo { unlocks = 0, locks = 1 };
}  // namespace Games

namespace engine {
template <>
struct EnumNames<Games::StatusLevelPimlo> {
    static constexpr std::pair<const char*, Games::StatusLevelPimlo> entries[] = {
        {"unlocks", Games::StatusLevelPimlo::unlocks}, {"locks", Games::StatusLevelPimlo::locks}};
};
}  // namespace engine

namespace Games {

/// One cell of the list.
class ItemShopPimlo final : public engine::Component {
public:
    static void Describe(engine::Fields<ItemShopPimlo>& f);

    engine::Ref<engine::Label> textName, textSex, textId;
    engine::Ref<engine::Image> imageLock;
    StatusLevelPimlo statusLevelPimlo = StatusLevelPimlo::unlocks;

    void SetInformation(int id, const std::string& name, const std::string& sex, StatusLevelPimlo status);
    /// Locked: the lock shows and the labels hide; unlocked the other way round.
    void StatusItem();
};

class Demo_ShopView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<Demo_ShopView>& f);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The cell's template (content address).
    std::string iconShopPimlo = "devtools/pimlo_cell";
    engine::Ref<engine::RectTransform> posRectTransform;
    engine::Ref<engine::Button> btnBackHome;

    engine::Event<> OnClickButtonBack;

    Demo_ShopView() : report_("Demo_ShopView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    ItemShopPimlo* InitIconShopPimlo(const SheetShopPimlo& row, StatusLevelPimlo status);
    /// Destroys every cell at once, the last first.
    void CallBtnBack();

private:
    void BackClicked();
    ViewReport report_;
};

class Demo_ShopViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    Demo_ShopViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                           std::vector<SheetShopPimlo> listShopPimlo, GameData& gameDatas);
    ~Demo_ShopViewPresenter() override;

    Demo_ShopView* demoShopView = nullptr;

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void OnClickButtonBackHandle();
    void InitIconShop();

    std::vector<SheetShopPimlo> listShopPimlo;
    GameData& gameDatas;
    engine::Ref<Demo_ShopView> view_;
};

/// The prototype shop's rows: `devtools/pimlo.yaml`, a list of {Id, Name, Sex}.
std::vector<SheetShopPimlo> LoadPimloRows(const std::string& address = "devtools/pimlo.yaml");

}  // namespace Games
