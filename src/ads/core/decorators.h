/*
 * Provides a pass-through base for the ad root and for five ad formats, so that a derived
 * decorator writes only the calls it changes. The format decorators hold a wrapped adapter,
 * forward commands to it and hear its events through handlers linked in their constructors. They
 * share one teardown, in which the public Dispose is final and OnDispose is the hook for derived
 * classes. The root decorator has no links: it forwards property reads, setters, Initialize and
 * Dispose.
 */
#pragma once
// Decorators: everything the game adds around an ad source (reloads, revenue reports, throttling,
// debug switches) wraps one adapter, passes commands down and events up, and changes only its
// one concern. A derived decorator overrides a handler or a command and calls the base where the
// event or command is to continue. Each decorator owns what it wraps: disposing the outermost one
// takes the whole stack apart from the top down.

#include <functional>
#include <memory>
#include <vector>

#include "ads/core/adapters.h"
#include "ads/core/event_links.h"

namespace Tavo::Ads::Adapters {

/// What every format decorator shares: its links to the adapter below and its one disposal.
class DecoratorLinks : protected EventLinks {
protected:
    /// Dispose of a format decorator: once only; unsubscribe, release its own, then the level below.
    template <class OnDispose, class Wrapped>
    void DisposeOnce(OnDispose&& onDispose, Wrapped& wrapped) {
        // The flag is set before any other work, so a Dispose that comes back in from onDispose or
        // from the level below returns at once.
        if (disposed_) return;
        disposed_ = true;
        // Comes first so that events raised by the lower levels while they shut down can't reach
        // handlers whose state onDispose has released.
        Unlink();
        onDispose();
        // When the wrapped adapter is a decorator too, this repeats one level down: with A around
        // B around a source, the order is A's OnDispose, B's OnDispose, then the source's Dispose.
        wrapped.Dispose();
    }

private:
    bool disposed_ = false;
};

/// Base of decorators of the root: the format properties read the wrapped root at each call.
class AdapterDecorator : public IAdAdapter, public IAdAdapterConfiguration {
public:
    // The parameter hides the member of the same name, so the initialiser moves the argument into
    // the member. It must not be null, as every forward dereferences it.
    explicit AdapterDecorator(std::shared_ptr<IAdAdapter> adapter) : adapter(std::move(adapter)) {}

    // Final, so a derived root changes a format by setting another adapter in the wrapped root. As
    // nothing is cached here, the next read at any level above sees the new one.
    std::shared_ptr<IBannerAdapter> Banner() final { return adapter->Banner(); }
    std::shared_ptr<IInterstitialAdapter> Interstitial() final { return adapter->Interstitial(); }
    std::shared_ptr<IRewardVideoAdapter> RewardVideo() final { return adapter->RewardVideo(); }
    std::shared_ptr<IAppOpenAdapter> AppOpen() final { return adapter->AppOpen(); }
    std::shared_ptr<IMrecAdapter> Mrec() final { return adapter->Mrec(); }
    std::shared_ptr<ICollapsibleBannerAdapter> CollapsibleBanner() final { return adapter->CollapsibleBanner(); }

    /// These need the wrapped root to take configuration; otherwise a std::bad_cast.
    void SetBanner(std::shared_ptr<IBannerAdapter> a) final { Configuration().SetBanner(std::move(a)); }
    // AdapterDecorator takes configuration itself, so in a stack of root decorators the call
    // passes from one to the next until it reaches the root at the bottom.
    void SetInterstitial(std::shared_ptr<IInterstitialAdapter> a) final {
        Configuration().SetInterstitial(std::move(a));
    }
    void SetRewardVideo(std::shared_ptr<IRewardVideoAdapter> a) final { Configuration().SetRewardVideo(std::move(a)); }
    void SetAppOpen(std::shared_ptr<IAppOpenAdapter> a) final { Configuration().SetAppOpen(std::move(a)); }
    void SetMrec(std::shared_ptr<IMrecAdapter> a) final { Configuration().SetMrec(std::move(a)); }

    engine::Task<> Initialize() override;
    // There is no once-only guard at this level: each call goes on to the wrapped root.
    void Dispose() override { adapter->Dispose(); }

protected:
    std::shared_ptr<IAdAdapter> adapter;

private:
    IAdAdapterConfiguration& Configuration() { return dynamic_cast<IAdAdapterConfiguration&>(*adapter); }
};

// DecoratorLinks is a protected base, so a derived decorator may Link further events of its own
// and have them undone together with these.
class BannerDecorator : public IBannerAdapter, protected DecoratorLinks {
public:
    explicit BannerDecorator(std::shared_ptr<IBannerAdapter> adapter);
    // The links hold a raw `this`, and the adapter may live on through other owners. They have to
    // go here, while `adapter` is still held, because undoing a link touches the adapter's event.
    // Without a Dispose beforehand, the adapter below is left undisposed.
    ~BannerDecorator() override { Unlink(); }

    void Load(const AdPlacement& placement, BannerSize size, BannerPosition position) override;
    void Show() override { adapter->Show(); }
    void Hide() override { adapter->Hide(); }
    void Destroy() override { adapter->Destroy(); }
    // The lambda makes a virtual call on a live object, so the derived OnDispose runs, which it
    // would not from this class's destructor.
    void Dispose() final {
        DisposeOnce([this] { OnDispose(); }, *adapter);
    }

protected:
    // Raises the decorator's own event, which the level above is linked to. Raising the adapter's
    // event instead would lead straight back into this handler.
    virtual void ImpressionSuccessHandler(const ImpressionData& d) { OnImpressionSuccess.Invoke(d); }
    virtual void LoadSucceededHandler(const AdPlacement& p) { OnLoadSucceeded.Invoke(p); }
    virtual void LoadFailedHandler(const AdError& e) { OnLoadFailed.Invoke(e); }
    virtual void OnDispose() {}

    std::shared_ptr<IBannerAdapter> adapter;
    // The arguments of the latest Load, enough for a derived decorator to repeat it. Before the
    // first Load the size is Standard and the position Top.
    AdPlacement LastPlacement;
    BannerSize LastSize = BannerSize::Standard;
    BannerPosition LastPosition = BannerPosition::Top;

private:
    // These three are private and not virtual: a derived decorator cannot hold back or change them
    // by overriding.
    void CollapsedHandler(const AdPlacement& p) { OnCollapsed.Invoke(p); }
    void ExpandedHandler(const AdPlacement& p) { OnExpanded.Invoke(p); }
    void ClickedHandler(const AdPlacement& p) { OnClicked.Invoke(p); }
};

class InterstitialDecorator : public IInterstitialAdapter, protected DecoratorLinks {
public:
    explicit InterstitialDecorator(std::shared_ptr<IInterstitialAdapter> adapter);
    ~InterstitialDecorator() override { Unlink(); }

    // Asked of the level below at each call and never remembered. Over NullInterstitialAdapter it
    // stays false unless that adapter's isReady is set.
    bool IsReady() override { return adapter->IsReady(); }
    void Load() override { adapter->Load(); }
    // An override that swallows the call should raise OnClosed or OnShowFailed itself, or a caller
    // waiting for the show to end gets no word.
    void Show(const AdPlacement& placement) override { adapter->Show(placement); }
    void Dispose() final {
        DisposeOnce([this] { OnDispose(); }, *adapter);
    }

protected:
    virtual void ClosedHandler(const AdPlacement& p) { OnClosed.Invoke(p); }
    virtual void LoadSucceededHandler() { OnLoadSucceeded.Invoke(); }
    virtual void ImpressionSuccessHandler(const ImpressionData& d) { OnImpressionSuccess.Invoke(d); }
    virtual void ShowSucceededHandler(const AdPlacement& p) { OnShowSucceeded.Invoke(p); }
    virtual void ShowFailedHandler(const AdError& e) { OnShowFailed.Invoke(e); }
    virtual void LoadFailedHandler(const AdError& e) { OnLoadFailed.Invoke(e); }
    virtual void OnDispose() {}

    std::shared_ptr<IInterstitialAdapter> adapter;

private:
    void ClickHandler(const AdPlacement& p) { OnClicked.Invoke(p); }
};

class RewardVideoDecorator : public IRewardVideoAdapter, protected DecoratorLinks {
public:
    explicit RewardVideoDecorator(std::shared_ptr<IRewardVideoAdapter> adapter);
    ~RewardVideoDecorator() override { Unlink(); }

    bool IsReady() override { return adapter->IsReady(); }
    void Load() override { adapter->Load(); }
    void Show(const AdReward& adReward, const AdPlacement& placement) override;
    void Dispose() final {
        DisposeOnce([this] { OnDispose(); }, *adapter);
    }

protected:
    virtual void LoadSucceededHandler() { OnLoadSucceeded.Invoke(); }
    virtual void ImpressionSuccessHandler(const ImpressionData& d) { OnImpressionSuccess.Invoke(d); }
    virtual void VideoClickHandler(const AdReward& r) { OnVideoClicked.Invoke(r); }
    virtual void LoadFailedHandler(const AdError& e) { OnLoadFailed.Invoke(e); }
    // The grant hangs on this event, so an override that drops it costs the player the reward. The
    // instant adapter raises closed first, so VideoClosedHandler can't take a missing reward as
    // final.
    virtual void RewardHandler(const AdReward& r) { OnRewarded.Invoke(r); }
    virtual void VideoClosedHandler(const AdReward& r) { OnVideoClosed.Invoke(r); }
    virtual void VideoOpenedHandler(const AdReward& r) { OnVideoOpened.Invoke(r); }
    virtual void ShowFailedHandler(const AdReward& r, const AdError& e) { OnShowFailed.Invoke(r, e); }
    virtual void OnDispose() {}

    std::shared_ptr<IRewardVideoAdapter> adapter;
    // Unlike the banner's, these come from the latest Show, not from Load, so during a load they
    // still describe the previous show.
    AdPlacement LastPlacement;
    AdReward LastReward;

private:
};

class AppOpenDecorator : public IAppOpenAdapter, protected DecoratorLinks {
public:
    explicit AppOpenDecorator(std::shared_ptr<IAppOpenAdapter> adapter);
    ~AppOpenDecorator() override { Unlink(); }

    // This format has no readiness query here, so a derived decorator learns of a usable ad
    // through the load handlers.
    void Show(const AdPlacement& placement) override { appOpenAdapter->Show(placement); }
    void Load() override { appOpenAdapter->Load(); }
    void Dispose() final {
        DisposeOnce([this] { OnDispose(); }, *appOpenAdapter);
    }

protected:
    virtual void ShowSucceededHandler(const AdPlacement& p) { OnShowSucceeded.Invoke(p); }
    virtual void ShowFailedHandler(const AdError& e) { OnShowFailed.Invoke(e); }
    virtual void LoadFailedHandler(const AdError& e) { OnLoadFailed.Invoke(e); }
    virtual void ImpressionSuccessHandler(const ImpressionData& d) { OnImpressionSuccess.Invoke(d); }
    virtual void ClosedHandler(const AdPlacement& p) { OnClosed.Invoke(p); }
    virtual void ClickedHandler(const AdPlacement& p) { OnClicked.Invoke(p); }
    // Spelled LoadSuccessHandler here and in MrecDecorator but LoadSucceededHandler in the other
    // formats. Mark overrides with `override`, so that the wrong spelling fails to compile instead
    // of never being called.
    virtual void LoadSuccessHandler() { OnLoadSucceeded.Invoke(); }
    virtual void OnDispose() {}

    std::shared_ptr<IAppOpenAdapter> appOpenAdapter;

private:
};

class MrecDecorator : public IMrecAdapter, protected DecoratorLinks {
public:
    explicit MrecDecorator(std::shared_ptr<IMrecAdapter> adapter);
    ~MrecDecorator() override { Unlink(); }

    void Show(const AdPlacement& placement) override { mrecAdapter->Show(placement); }
    void Hide() override { mrecAdapter->Hide(); }
    void Destroy() override { mrecAdapter->Destroy(); }
    void Load() override { mrecAdapter->Load(); }
    void SetPosition(int x, int y) override { mrecAdapter->SetPosition(x, y); }
    void Dispose() final {
        DisposeOnce([this] { OnDispose(); }, *mrecAdapter);
    }

protected:
    virtual void ExpandedHandler(const AdPlacement& p) { OnExpanded.Invoke(p); }
    // May run inside Hide: NullMrecAdapter raises OnDismissed before its Hide returns.
    virtual void DismissedHandler(const AdPlacement& p) { OnDismissed.Invoke(p); }
    virtual void LoadSuccessHandler() { OnLoadSucceeded.Invoke(); }
    virtual void LoadFailedHandler(const AdError& e) { OnLoadFailed.Invoke(e); }
    virtual void ImpressionSuccessHandler(const ImpressionData& d) { OnImpressionSuccess.Invoke(d); }
    virtual void ClickedHandler(const AdPlacement& p) { OnClicked.Invoke(p); }
    virtual void OnDispose() {}

    std::shared_ptr<IMrecAdapter> mrecAdapter;

private:
};

}  // namespace Tavo::Ads::Adapters
