#pragma once
// The rewarded video of a meta screen. A screen hears the video only while it shows: Listen in
// OnShow, Stop in OnHide (and, through the destructor, when the presenter goes). What it hears
// goes to the presenter's VideoRewardedHandler and RewardShowFailHandler, which grant only on
// their own reward id. ShowRewardVideo asks for the video, or gives the "no video" notice when
// none is ready.

#include <memory>
#include <string>

#include "ads/core/adapters.h"

namespace Qorv::UI {
class DialogManager;
}

namespace Games::Meta {

template <class Presenter>
class HeardRewardVideo {
public:
    explicit HeardRewardVideo(Presenter& presenter) : presenter_(&presenter) {}
    ~HeardRewardVideo() { Stop(); }
    HeardRewardVideo(const HeardRewardVideo&) = delete;
    HeardRewardVideo& operator=(const HeardRewardVideo&) = delete;

    void Listen(const std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter>& ads) {
        Stop();
        video_ = ads ? ads->RewardVideo() : nullptr;
        if (!video_) return;
        video_->OnRewarded.Add(presenter_, &Presenter::VideoRewardedHandler);
        video_->OnShowFailed.Add(presenter_, &Presenter::RewardShowFailHandler);
    }
    void Stop() {
        if (!video_) return;
        video_->OnRewarded.Remove(presenter_, &Presenter::VideoRewardedHandler);
        video_->OnShowFailed.Remove(presenter_, &Presenter::RewardShowFailHandler);
        video_.reset();
    }

private:
    Presenter* presenter_;
    std::shared_ptr<Tavo::Ads::Adapters::IRewardVideoAdapter> video_;
};

/// Shows the video for `reward` at `placement` when one is ready; else the "no video" notice.
void ShowRewardVideo(Tavo::Ads::Adapters::IAdAdapter* ads, const std::string& reward, const std::string& placement,
                     Qorv::UI::DialogManager* dialogs);

}  // namespace Games::Meta
