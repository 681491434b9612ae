#pragma once
// The local rewards service's own screens, drawn with the game's UI from content/ads: the link
// screen (Link or Not now) and the reward hub of a linked player (Back to the game). They lie
// over everything the game shows and report their buttons to the driver as
// `AlmediaLink/linkButton`, `AlmediaLink/cancelButton` and `AlmediaHub/closeButton`.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "services/local/local_almedia.h"

namespace Ads {

class LinkScreens final : public services::IAlmediaDisplay, public std::enable_shared_from_this<LinkScreens> {
public:
    LinkScreens();
    ~LinkScreens() override;
    LinkScreens(const LinkScreens&) = delete;
    LinkScreens& operator=(const LinkScreens&) = delete;

    void ShowLinkScreen(services::AlmediaPlacementType placement, std::function<void(bool linked)> answered) override;
    void ShowRewardHub(const std::string& accountId, std::function<void()> closed) override;

    bool LinkShowing() const { return static_cast<bool>(link_) && link_->ActiveSelf(); }
    bool HubShowing() const { return static_cast<bool>(hub_) && hub_->ActiveSelf(); }

private:
    void Answer(bool linked);
    void CloseHub();

    engine::Ref<engine::Object> link_, hub_;
    std::function<void(bool)> answered_;
    std::function<void()> closed_;
    int controlsHook_ = 0;
};

}  // namespace Ads
