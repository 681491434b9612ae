#pragma once
// The house ads on screen, drawn with the game's own UI from the templates in content/ads: a
// banner strip on the bottom (or top) edge, below the game's buttons; a medium rectangle where
// the game puts it; and full-screen cards for interstitials, rewarded videos and app-open ads,
// closed only by their button `Ad/closeButton`. A rewarded video's button counts down its three
// seconds; closing before the end forfeits the reward (the ad source decides that). Also the
// consent form, asked once when the settings require it. Every screen is marked "Ad" (the
// form excepted) and reports its buttons to the driver.
//
// Screens are built on first use and live on objects kept across scene loads; the display owns
// none of them beyond Refs, so a world torn down under it leaves it empty, never dangling.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "services/local/house_ads.h"
#include "services/local/local_consent.h"

namespace Ads {

/// One of the house's own games, as its ads show it.
struct HousePromo {
    std::string title;
    std::string line;
    std::string art;  // an address in content/ads
};

class HouseAdScreens final : public services::IHouseAdDisplay,
                             public services::IConsentFormDisplay,
                             public std::enable_shared_from_this<HouseAdScreens> {
public:
    HouseAdScreens();
    ~HouseAdScreens() override;
    HouseAdScreens(const HouseAdScreens&) = delete;
    HouseAdScreens& operator=(const HouseAdScreens&) = delete;

    void ShowFullScreen(const services::HouseAd& ad, std::function<void()> closed,
                        std::function<void()> clicked) override;
    void SetBannerVisible(bool visible, bool top) override;
    void SetMrecVisible(bool visible, float x, float y) override;
    void ShowConsentForm(std::function<void(bool accepted)> answered) override;

    /// A full-screen ad is up and not yet closed (a closed one stays drawn to the end of its frame).
    bool FullScreenShowing() const {
        return static_cast<bool>(showing_) && static_cast<bool>(fullScreen_) && fullScreen_->ActiveSelf();
    }
    bool BannerShowing() const { return static_cast<bool>(banner_) && banner_->ActiveSelf(); }
    bool MrecShowing() const { return static_cast<bool>(mrec_) && mrec_->ActiveSelf(); }
    bool ConsentShowing() const { return static_cast<bool>(consent_) && consent_->ActiveSelf(); }
    /// The full-screen ad's close button, or nothing.
    engine::Object* CloseButton() const;
    /// Density-independent units across the screen's width (positions of the MREC are in them).
    static constexpr float ScreenWidthDp = 360;

private:
    struct FullScreen;
    const HousePromo& NextPromo();
    void CloseFullScreen();
    static engine::Task<> HideAtEndOfFrame(std::weak_ptr<HouseAdScreens> self, std::uint64_t show);
    static engine::Task<> CountDown(std::weak_ptr<HouseAdScreens> self, std::uint64_t show, int seconds);
    void SetCount(int secondsLeft);
    void Answer(bool accepted);

    engine::Ref<engine::Object> fullScreen_, banner_, mrec_, consent_;
    std::shared_ptr<FullScreen> showing_;
    std::function<void(bool)> consentAnswer_;
    std::uint64_t shows_ = 0;
    std::size_t promo_ = 0;
    int controlsHook_ = 0;
};

}  // namespace Ads
