#include "ads/extensions/admin_tool_adapter.h"

#include "ads/core/null_adapters.h"
#include "engine/core/console.h"
#include "engine/core/log.h"

namespace Tavo::Ads::Adapters::Extensions::AdminTools {

AdminToolAdapter::AdminToolAdapter(std::shared_ptr<IAdAdapter> wrapped)
    : AdapterDecorator(std::move(wrapped)),
      currentInterstitial(NullInterstitialAdapter::Instance()),
      currentRewardVideo(EditorRewardVideoAdapter::Instance()),
      currentBanner(NullBannerAdapter::Instance()),
      currentMrec(NullMrecAdapter::Instance()) {
    using engine::Console;
    // The root lives for the whole process, so the commands never outlive it.
    Console::Register("inter-on", "Enable Interstitial", [this] { EnableInterstitial(); });
    Console::Register("inter-off", "Disable Interstitial", [this] { DisableInterstitial(); });
    Console::Register("reward-video-on", "Enable Reward Video", [this] { EnableRewardVideo(); });
    Console::Register("reward-video-off", "Disable Reward Video", [this] { DisableRewardVideo(); });
    Console::Register("banner-on", "Enable Banner", [this] { EnableBanner(); });
    Console::Register("banner-off", "Disable Banner", [this] { DisableBanner(); });
    Console::Register("mrec-on", "Enable MREC", [this] { EnableMrec(); });
    Console::Register("mrec-off", "Disable MREC", [this] { DisableMrec(); });
    Listen(adapter->Interstitial());
    Listen(adapter->RewardVideo());
    Listen(adapter->Mrec());
    Listen(adapter->Banner());
    Listen(adapter->AppOpen());
    Listen(adapter->CollapsibleBanner());
}

template <class Format>
void AdminToolAdapter::Listen(std::shared_ptr<Format> format) {
    format->OnImpressionSuccess.Add(this, &AdminToolAdapter::ImpressionHandler);
    unlisten_.push_back(
        [this, format] { format->OnImpressionSuccess.Remove(this, &AdminToolAdapter::ImpressionHandler); });
}

AdminToolAdapter::~AdminToolAdapter() {
    for (auto& undo : unlisten_) undo();
    for (const char* name : {"inter-on", "inter-off", "reward-video-on", "reward-video-off", "banner-on", "banner-off",
                             "mrec-on", "mrec-off"})
        engine::Console::Unregister(name);
}

void AdminToolAdapter::ImpressionHandler(const ImpressionData& impression) {
    engine::Log::Info("[AdInfo] " + impression.ToString());
}

void AdminToolAdapter::DisableInterstitial() {
    // A second switch-off keeps the chain it stored, so switching on can still bring it back.
    if (Interstitial() != NullInterstitialAdapter::Instance()) currentInterstitial = Interstitial();
    SetInterstitial(NullInterstitialAdapter::Instance());
}

void AdminToolAdapter::EnableInterstitial() {
    if (currentInterstitial == NullInterstitialAdapter::Instance()) return;
    SetInterstitial(currentInterstitial);
}

void AdminToolAdapter::DisableRewardVideo() {
    // A second switch-off keeps the chain it stored, so switching on can still bring it back.
    if (RewardVideo() != EditorRewardVideoAdapter::Instance()) currentRewardVideo = RewardVideo();
    SetRewardVideo(EditorRewardVideoAdapter::Instance());
}

void AdminToolAdapter::EnableRewardVideo() {
    if (currentRewardVideo == EditorRewardVideoAdapter::Instance()) return;
    SetRewardVideo(currentRewardVideo);
}

void AdminToolAdapter::DisableBanner() {
    // A second switch-off keeps the chain it stored, so switching on can still bring it back.
    if (Banner() != NullBannerAdapter::Instance()) currentBanner = Banner();
    currentBanner->Hide();
    SetBanner(NullBannerAdapter::Instance());
}

void AdminToolAdapter::EnableBanner() {
    if (currentBanner == NullBannerAdapter::Instance()) return;
    SetBanner(currentBanner);
    Banner()->Show();
}

void AdminToolAdapter::DisableMrec() {
    // A second switch-off keeps the chain it stored, so switching on can still bring it back.
    if (Mrec() != NullMrecAdapter::Instance()) currentMrec = Mrec();
    currentMrec->Hide();
    SetMrec(NullMrecAdapter::Instance());
}

void AdminToolAdapter::EnableMrec() {
    if (currentMrec == NullMrecAdapter::Instance()) return;
    SetMrec(currentMrec);
}

}  // namespace Tavo::Ads::Adapters::Extensions::AdminTools
