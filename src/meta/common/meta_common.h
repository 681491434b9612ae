#pragma once
// What the meta-game screens share: their broadcaster names, the texts they look up, the notice
// shown when a rewarded video cannot play, and the driver names of the controls inside list
// cells (a cell's button is "<CellClass>/<field>/<key>", the key being the cell's item).

#include <string>

namespace engine {
class Object;
}
namespace Qorv::UI {
class DialogManager;
class BaseScenePresenter;
}  // namespace Qorv::UI

namespace Games::MetaMessages {
inline constexpr const char* kClickShop = "clshop";
inline constexpr const char* kClickShopByAds = "clshopbyads";
inline constexpr const char* kSelectErase = "selecterase";
inline constexpr const char* kShowShop = "showshop";
inline constexpr const char* kClaimEraser = "claimEraser";
inline constexpr const char* kUpdateEraser = "updateEraser";
inline constexpr const char* kUpdateCoin = "updateCoin";
inline constexpr const char* kUpdateHint = "updateHint";
inline constexpr const char* kGetCoinByAds = "getCoinByAds";
inline constexpr const char* kPlaySpecialLevel = "playspeciallevel";
inline constexpr const char* kClickLevel = "clklv";
}  // namespace Games::MetaMessages

namespace Games::MetaTexts {
inline constexpr const char* kAdNetworkError = "AdNetworkError";
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kNewEraser = "NewEraser";
}  // namespace Games::MetaTexts

namespace Games::MetaKeys {
/// Stored integer: 1 once the shop tutorial has seen the player choose the new eraser.
inline constexpr const char* kIsPlayTutorial = "IsPlayTutorial";
}  // namespace Games::MetaKeys

namespace Games::Meta {

/// The text of `id` in the current language; the id itself without a localization service.
std::string Localized(const std::string& id);

/// The auto-hiding "no video" notice, once: a second is not stacked on one that shows.
void ShowAdNetworkError(Qorv::UI::DialogManager* dialogs);

/// The game scene's home and settings screens, when the scene has them.
void ShowHomeScreen(Qorv::UI::BaseScenePresenter& scene);
void HideHomeScreen(Qorv::UI::BaseScenePresenter& scene);
void ShowSettingScreen(Qorv::UI::BaseScenePresenter& scene);

/// Driver names of controls inside cells that come and go (pooled, recycled): one name per live
/// object, replaced when the cell is bound again and dropped when it goes.
class CellControls {
public:
    static void Set(engine::Object& control, std::string name);
    static void Remove(engine::Object& control);
    static std::size_t Count();
};

}  // namespace Games::Meta
