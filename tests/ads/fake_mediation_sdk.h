/*
 * Stands in for the ad SDK behind services::IMediationSdk. A command only appends one line of text
 * to calls, so a test can compare what was asked and in which order; the queries answer from flags
 * or fixed values and leave no line. Nothing follows from a command by itself: InitializeSdk does
 * not set initialized, a load makes no ad ready and a show raises no event. The test sets the
 * flags and invokes the inherited events, such as interstitial.loaded, when it wants the next step
 * to happen.
 */
#pragma once
// A mediation SDK for tests: records the calls made of it; tests raise its callbacks by hand.

#include <string>
#include <vector>

#include "services/mediation_sdk.h"

namespace testing_support {

class FakeMediationSdk final : public services::IMediationSdk {
public:
    // Only CreateBanner writes the ad unit id into its line; the other ad calls drop it, so two
    // units cannot be told apart here.
    std::vector<std::string> calls;
    bool interstitialReady = false, rewardedReady = false, appOpenReady = false, initialized = false;

    void SetSdkKey(const std::string& k) override { calls.push_back("key " + k); }
    void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
    void SetHasUserConsent(bool c) override { calls.push_back(std::string("consent ") + (c ? "yes" : "no")); }
    void SetDoNotSell(bool d) override { calls.push_back(std::string("dns ") + (d ? "yes" : "no")); }
    void SetInvokeEventsOnMainThread(bool m) override {
        calls.push_back(std::string("main thread ") + (m ? "yes" : "no"));
    }
    void InitializeSdk() override { calls.push_back("init"); }
    bool IsInitialized() const override { return initialized; }

    void CreateBanner(const std::string& u, services::SdkBannerPosition p) override {
        // The position is written as its enum number, so expected texts change if the enumerators
        // are reordered.
        calls.push_back("create banner " + u + " " + std::to_string(static_cast<int>(p)));
    }
    void SetBannerPlacement(const std::string& u, const std::string& p) override {
        calls.push_back("banner placement " + p);
    }
    void SetBannerBackgroundColor(const std::string&, std::uint32_t rgba) override {
        // The colour is written in decimal: 0x000000FF reads "banner colour 255".
        calls.push_back("banner colour " + std::to_string(rgba));
    }
    void ShowBanner(const std::string&) override { calls.push_back("show banner"); }
    void HideBanner(const std::string&) override { calls.push_back("hide banner"); }
    void DestroyBanner(const std::string&) override { calls.push_back("destroy banner"); }
    void LoadInterstitial(const std::string&) override { calls.push_back("load inter"); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    // An empty placement still leaves the space, giving "show inter " with a trailing blank.
    void ShowInterstitial(const std::string&, const std::string& p) override { calls.push_back("show inter " + p); }
    void LoadRewardedAd(const std::string&) override { calls.push_back("load rewarded"); }
    bool IsRewardedAdReady(const std::string&) override { return rewardedReady; }
    void ShowRewardedAd(const std::string&, const std::string& p) override { calls.push_back("show rewarded " + p); }
    void LoadAppOpenAd(const std::string&) override { calls.push_back("load appopen"); }
    bool IsAppOpenAdReady(const std::string&) override { return appOpenReady; }
    void ShowAppOpenAd(const std::string&) override { calls.push_back("show appopen"); }
    void CreateMRec(const std::string&, float x, float y) override {
        // The casts cut towards zero, so 30.9 and 30.2 both read 30 and a fractional move cannot
        // be seen in the line.
        calls.push_back("create mrec " + std::to_string(static_cast<int>(x)) + "," +
                        std::to_string(static_cast<int>(y)));
    }
    void LoadMRec(const std::string&) override { calls.push_back("load mrec"); }
    void ShowMRec(const std::string&) override { calls.push_back("show mrec"); }
    void HideMRec(const std::string&) override { calls.push_back("hide mrec"); }
    void DestroyMRec(const std::string&) override { calls.push_back("destroy mrec"); }
    void UpdateMRecPosition(const std::string&, float x, float y) override {
        calls.push_back("move mrec " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    // Fixed together with the density below: a caller that multiplies the two gets 600 by 500.
    std::pair<float, float> MRecLayoutSize() const override { return {300, 250}; }
    float ScreenDensity() const override { return 2; }
};

}  // namespace testing_support
