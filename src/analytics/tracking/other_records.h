#pragma once
// Record kinds of the same vocabulary that the tracker does not accept (they are no
// IEventData); nothing in the game sends them yet. Plus the eraser shop's two bus messages that
// the eraser-unlock tracking hears (here, so that the shop and the game's plug-ins share them).

#include <string>

#include "analytics/tracking/tracking.h"

namespace Tavo::Analytics::Tracking::Trackers {

struct ML_EVENT final : IMachineLearningEventData {
    enum class ML_EVENT_TYPE { level_complete_50, level_complete_100, ad_reward_3_times };
    ML_EVENT_TYPE event_name{};
};

struct USER_PROPERTIES final : IUserPropertyData {
    enum class USER_PROPERTIES_TYPE { unlock_level, hard_currency_current, time_play };
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;
};

}  // namespace Tavo::Analytics::Tracking::Trackers

namespace Tracking {

/// Published by the eraser shop when an item is clicked; `ID` is its identifier as decimal text.
class ShopItemClicked {
public:
    explicit ShopItemClicked(std::string id) : id_(std::move(id)) {}
    const std::string& ID() const { return id_; }

private:
    std::string id_;
};

}  // namespace Tracking

namespace ShopViews {

/// Published by the eraser shop when an item is unlocked, with coins or by a video; `ItemId` is
/// its identifier as decimal text.
class ShopItemUnlocked {
public:
    explicit ShopItemUnlocked(std::string itemId) : itemId_(std::move(itemId)) {}
    const std::string& ItemId() const { return itemId_; }

private:
    std::string itemId_;
};

}  // namespace ShopViews
