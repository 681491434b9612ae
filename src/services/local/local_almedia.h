#pragma once
// The local rewards-linking SDK. It goes through the real statuses: Disabled when linking is
// left out, Eligible until the player links on its link screen, then Linked with a reward hub.
// The link is kept in the stored settings, so a linked player stays linked. Its screens are drawn
// by the game (a link screen and a reward hub); without a display a link is declined at once and
// the hub closes at once. Every event comes on the main thread, from the frame loop.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "services/almedia_sdk.h"

namespace services {

class IAlmediaDisplay {
public:
    virtual ~IAlmediaDisplay() = default;
    /// The link screen; `answered` gets true when the player linked.
    virtual void ShowLinkScreen(AlmediaPlacementType placement, std::function<void(bool linked)> answered) = 0;
    /// The reward hub of a linked player; `closed` when they leave it.
    virtual void ShowRewardHub(const std::string& accountId, std::function<void()> closed) = 0;
};

class LocalAlmedia final : public IAlmedia, public std::enable_shared_from_this<LocalAlmedia> {
public:
    static constexpr std::string_view LinkedKey = "almedia_local_linked";
    static constexpr double AnswerSeconds = 0.2;

    void SetDisplay(std::shared_ptr<IAlmediaDisplay> display) { display_ = std::move(display); }

    void Initialize(const AlmediaConfig& config) override;
    AlmediaStatus Status() const override { return status_; }
    void StartLinking(AlmediaPlacementType placement) override;
    void ShowRewardHub() override;
    bool ScreenShowing() const { return screen_; }

private:
    static engine::Task<> Later(std::weak_ptr<LocalAlmedia> self, std::function<void(LocalAlmedia&)> then);
    void SetStatus(AlmediaStatus status);
    void Answered(bool linked);
    void Fail(int code, const std::string& message);

    std::shared_ptr<IAlmediaDisplay> display_;
    AlmediaConfig config_;
    AlmediaStatus status_;
    bool screen_ = false;
};

}  // namespace services
