/*
 * Declares the records that ReflectionTracker turns into analytics events. A sender fills a
 * record's texts and enumerations and passes it to LogEvent, which reads it through EventRecord's
 * Table and Self and the field list in Describe. The first listed member, eventName, names the
 * event, and the quoted names in Describe become parameter names, so their order and spelling both
 * reach the analytics service. Values that are not enumerations are plain text, so numbers must be
 * formatted by the sender, and an empty text is left out of the event. Two namespaces hold
 * records, and each has its own Feature_AD_STATUS.
 */
#pragma once
// The game's analytics vocabulary: one record per event. Written by
// tools/analytics/gen_records.py from tools/analytics/events.json; edit those, not this.

#include <string>

#include "analytics/tracking/tracking.h"

namespace Tavo::Analytics::Tracking::Trackers {

// Both this record and the Feature_AD_STATUS in Tavo::Ads::Extensions::Tracking send the event
// ad_status. They are unrelated types with different ACTION_NAME lists, so a sender must pick the
// one whose actions it needs and qualify the name where both are visible.
struct Feature_AD_STATUS final : EventRecord<Feature_AD_STATUS> {
    // The single enumerator has the value 0, so the empty braces on eventName already select it
    // and senders need not set it. The other records here rely on the same default.
    enum class EVENT_NAME { ad_status };
    // A friend defined inside the class is found through its argument's type. That lets each
    // record nest its own EVENT_NAME and overload EnumEntries without clashing with the rest.
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_status"}); }
    enum class ACTION_NAME { NONE, _ads_reward, _force_ads, _ };
    friend constexpr auto EnumEntries(ACTION_NAME) {
        // Only texts are passed, so they pair with the enumerators by position: _force_ads is
        // third in both lists. Adding or moving an entry on one side alone would send the wrong
        // name.
        return engine::EnumerateNames<ACTION_NAME>({"NONE", "_ads_reward", "_force_ads", "_"});
    }
    // NONE is first and so is what an unfilled record holds. The tracker skips only null and empty
    // values, so the text "NONE" passes its filter and does not count as absent.
    enum class STATUS_RESULT { NONE, _fail, _succeed };
    friend constexpr auto EnumEntries(STATUS_RESULT) {
        return engine::EnumerateNames<STATUS_RESULT>({"NONE", "_fail", "_succeed"});
    }
    enum class STATUS_INTERNET { NONE, _yes, _no };
    friend constexpr auto EnumEntries(STATUS_INTERNET) {
        return engine::EnumerateNames<STATUS_INTERNET>({"NONE", "_yes", "_no"});
    }
    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    std::string status_Ad_position;
    STATUS_RESULT status_result{};
    STATUS_INTERNET status_internet{};
    // Text leaves room for "no level": an empty string drops the parameter, while a number would
    // need a reserved value such as 0.
    std::string level;
    // eventName has to stay first, because LogEvent takes the first value as the event's name.
    // With action_name ahead of it, a record holding _force_ads would go out as an event called
    // "_force_ads".
    static void Describe(engine::Fields<Feature_AD_STATUS>& f) {
        f.Optional("eventName", &Feature_AD_STATUS::eventName);
        f.Optional("action_name", &Feature_AD_STATUS::action_name);
        f.Optional("status_Ad_position", &Feature_AD_STATUS::status_Ad_position);
        f.Optional("status_result", &Feature_AD_STATUS::status_result);
        f.Optional("status_internet", &Feature_AD_STATUS::status_internet);
        f.Optional("level", &Feature_AD_STATUS::level);
    }
};

// One event name serves both ends of a level, told apart by action_name. For example, _finish with
// use_help _no, level "12" and an empty duration goes out as level_status with eventName,
// action_name, use_help and level, and without duration.
struct Feature_LEVEL_STATUS final : EventRecord<Feature_LEVEL_STATUS> {
    enum class EVENT_NAME { level_status };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"level_status"}); }
    enum class ACTION_NAME { NONE, _start, _finish };
    friend constexpr auto EnumEntries(ACTION_NAME) {
        return engine::EnumerateNames<ACTION_NAME>({"NONE", "_start", "_finish"});
    }
    // Three states rather than a bool, so that "not stated" stays distinct from a definite _no.
    enum class USE_HELP { NONE, _yes, _no };
    friend constexpr auto EnumEntries(USE_HELP) { return engine::EnumerateNames<USE_HELP>({"NONE", "_yes", "_no"}); }
    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    USE_HELP use_help{};
    std::string level;
    // Nothing here fixes a unit or format, so all senders must agree on one for the values to be
    // comparable.
    std::string duration;
    static void Describe(engine::Fields<Feature_LEVEL_STATUS>& f) {
        f.Optional("eventName", &Feature_LEVEL_STATUS::eventName);
        f.Optional("action_name", &Feature_LEVEL_STATUS::action_name);
        f.Optional("use_help", &Feature_LEVEL_STATUS::use_help);
        f.Optional("level", &Feature_LEVEL_STATUS::level);
        f.Optional("duration", &Feature_LEVEL_STATUS::duration);
    }
};

// Has no payload. The event still carries one parameter, eventName with the text "app_remove",
// because the tracker's loop includes the first member.
struct Feature_APP_REMOVE final : EventRecord<Feature_APP_REMOVE> {
    enum class EVENT_NAME { app_remove };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"app_remove"}); }
    EVENT_NAME eventName{};
    static void Describe(engine::Fields<Feature_APP_REMOVE>& f) {
        f.Optional("eventName", &Feature_APP_REMOVE::eventName);
    }
};

// The kind of item and the way it was unlocked are closed lists, while item_name and from are free
// text. A new item therefore needs no change here, but a new kind needs both an enumerator and its
// text.
struct Feature_UNLOCK_ITEMS final : EventRecord<Feature_UNLOCK_ITEMS> {
    enum class EVENT_NAME { unlock_items };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"unlock_items"}); }
    enum class ITEM_TYPE { NONE, _decorations, _skins, _pets };
    friend constexpr auto EnumEntries(ITEM_TYPE) {
        // The leading underscore is part of the value that is sent: _skins arrives as "_skins",
        // not "skins".
        return engine::EnumerateNames<ITEM_TYPE>({"NONE", "_decorations", "_skins", "_pets"});
    }
    enum class UNLOCK_TYPE { NONE, _normal, _watch_ads };
    friend constexpr auto EnumEntries(UNLOCK_TYPE) {
        return engine::EnumerateNames<UNLOCK_TYPE>({"NONE", "_normal", "_watch_ads"});
    }
    EVENT_NAME eventName{};
    ITEM_TYPE item_type{};
    std::string item_name;
    UNLOCK_TYPE unlock_type{};
    std::string from;
    static void Describe(engine::Fields<Feature_UNLOCK_ITEMS>& f) {
        f.Optional("eventName", &Feature_UNLOCK_ITEMS::eventName);
        f.Optional("item_type", &Feature_UNLOCK_ITEMS::item_type);
        f.Optional("item_name", &Feature_UNLOCK_ITEMS::item_name);
        f.Optional("unlock_type", &Feature_UNLOCK_ITEMS::unlock_type);
        f.Optional("from", &Feature_UNLOCK_ITEMS::from);
    }
};

// The rating is free text with no range check, so a value such as "5" is passed on as given.
struct Feature_RATE final : EventRecord<Feature_RATE> {
    enum class EVENT_NAME { rate };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"rate"}); }
    EVENT_NAME eventName{};
    std::string star;
    std::string level;
    static void Describe(engine::Fields<Feature_RATE>& f) {
        f.Optional("eventName", &Feature_RATE::eventName);
        f.Optional("star", &Feature_RATE::star);
        f.Optional("level", &Feature_RATE::level);
    }
};

// Has the same shape as Feature_HINT and Feature_SKIP. Only the event name tells the three apart
// once they are sent, so choosing the right type is what matters.
struct Feature_BUNDLE final : EventRecord<Feature_BUNDLE> {
    enum class EVENT_NAME { bundle };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"bundle"}); }
    EVENT_NAME eventName{};
    std::string level;
    static void Describe(engine::Fields<Feature_BUNDLE>& f) {
        f.Optional("eventName", &Feature_BUNDLE::eventName);
        f.Optional("level", &Feature_BUNDLE::level);
    }
};

// A separate event from level_status with _finish; sending one does not send the other. The time
// is called timeplayed here and duration there, so a query over both events has to read two
// parameter names.
struct Feature_LEVEL_COMPLETE final : EventRecord<Feature_LEVEL_COMPLETE> {
    enum class EVENT_NAME { level_complete };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"level_complete"}); }
    EVENT_NAME eventName{};
    std::string level;
    std::string timeplayed;
    static void Describe(engine::Fields<Feature_LEVEL_COMPLETE>& f) {
        f.Optional("eventName", &Feature_LEVEL_COMPLETE::eventName);
        f.Optional("level", &Feature_LEVEL_COMPLETE::level);
        f.Optional("timeplayed", &Feature_LEVEL_COMPLETE::timeplayed);
    }
};

struct Feature_HINT final : EventRecord<Feature_HINT> {
    enum class EVENT_NAME { hint };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"hint"}); }
    EVENT_NAME eventName{};
    std::string level;
    static void Describe(engine::Fields<Feature_HINT>& f) {
        f.Optional("eventName", &Feature_HINT::eventName);
        f.Optional("level", &Feature_HINT::level);
    }
};

// The three ADS_REWARD records put the outcome in the event name, unlike ad_status, which has a
// result field. They share the placement parameter, so its text must be spelled alike in all three
// for clicks, failures and completions to be matched.
struct Feature_ADS_REWARD_CLICK final : EventRecord<Feature_ADS_REWARD_CLICK> {
    enum class EVENT_NAME { ads_reward_click };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ads_reward_click"}); }
    EVENT_NAME eventName{};
    std::string placement;
    static void Describe(engine::Fields<Feature_ADS_REWARD_CLICK>& f) {
        f.Optional("eventName", &Feature_ADS_REWARD_CLICK::eventName);
        f.Optional("placement", &Feature_ADS_REWARD_CLICK::placement);
    }
};

struct Feature_ADS_REWARD_FAIL final : EventRecord<Feature_ADS_REWARD_FAIL> {
    enum class EVENT_NAME { ads_reward_fail };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ads_reward_fail"}); }
    EVENT_NAME eventName{};
    std::string placement;
    // May be left empty: the failure is still sent, only without this parameter.
    std::string errormsg;
    static void Describe(engine::Fields<Feature_ADS_REWARD_FAIL>& f) {
        f.Optional("eventName", &Feature_ADS_REWARD_FAIL::eventName);
        f.Optional("placement", &Feature_ADS_REWARD_FAIL::placement);
        f.Optional("errormsg", &Feature_ADS_REWARD_FAIL::errormsg);
    }
};

struct Feature_ADS_REWARD_COMPLETE final : EventRecord<Feature_ADS_REWARD_COMPLETE> {
    enum class EVENT_NAME { ads_reward_complete };
    friend constexpr auto EnumEntries(EVENT_NAME) {
        return engine::EnumerateNames<EVENT_NAME>({"ads_reward_complete"});
    }
    EVENT_NAME eventName{};
    std::string placement;
    static void Describe(engine::Fields<Feature_ADS_REWARD_COMPLETE>& f) {
        f.Optional("eventName", &Feature_ADS_REWARD_COMPLETE::eventName);
        f.Optional("placement", &Feature_ADS_REWARD_COMPLETE::placement);
    }
};

// The AD_INTER records have no placement, unlike the ADS_REWARD ones. Show, click and load
// therefore amount to bare counts, and only the failure record adds a detail.
struct Feature_AD_INTER_SHOW final : EventRecord<Feature_AD_INTER_SHOW> {
    enum class EVENT_NAME { ad_inter_show };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_inter_show"}); }
    EVENT_NAME eventName{};
    static void Describe(engine::Fields<Feature_AD_INTER_SHOW>& f) {
        f.Optional("eventName", &Feature_AD_INTER_SHOW::eventName);
    }
};

struct Feature_AD_INTER_CLICK final : EventRecord<Feature_AD_INTER_CLICK> {
    enum class EVENT_NAME { ad_inter_click };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_inter_click"}); }
    EVENT_NAME eventName{};
    static void Describe(engine::Fields<Feature_AD_INTER_CLICK>& f) {
        f.Optional("eventName", &Feature_AD_INTER_CLICK::eventName);
    }
};

// With errormsg empty, this event has the same content as its siblings apart from the name.
struct Feature_AD_INTER_FAIL final : EventRecord<Feature_AD_INTER_FAIL> {
    enum class EVENT_NAME { ad_inter_fail };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_inter_fail"}); }
    EVENT_NAME eventName{};
    std::string errormsg;
    static void Describe(engine::Fields<Feature_AD_INTER_FAIL>& f) {
        f.Optional("eventName", &Feature_AD_INTER_FAIL::eventName);
        f.Optional("errormsg", &Feature_AD_INTER_FAIL::errormsg);
    }
};

struct Feature_AD_INTER_LOAD final : EventRecord<Feature_AD_INTER_LOAD> {
    enum class EVENT_NAME { ad_inter_load };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_inter_load"}); }
    EVENT_NAME eventName{};
    static void Describe(engine::Fields<Feature_AD_INTER_LOAD>& f) {
        f.Optional("eventName", &Feature_AD_INTER_LOAD::eventName);
    }
};

struct Feature_BUY_ERASER_GOLD final : EventRecord<Feature_BUY_ERASER_GOLD> {
    enum class EVENT_NAME { buy_eraser_gold };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"buy_eraser_gold"}); }
    EVENT_NAME eventName{};
    std::string id;
    static void Describe(engine::Fields<Feature_BUY_ERASER_GOLD>& f) {
        f.Optional("eventName", &Feature_BUY_ERASER_GOLD::eventName);
        f.Optional("id", &Feature_BUY_ERASER_GOLD::id);
    }
};

// The gift is identified by text alone; if gift_id is empty, the event still goes out but does not
// tell which gift it was.
struct Feature_RECEIVE_GIFT final : EventRecord<Feature_RECEIVE_GIFT> {
    enum class EVENT_NAME { receive_gift };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"receive_gift"}); }
    EVENT_NAME eventName{};
    std::string gift_id;
    static void Describe(engine::Fields<Feature_RECEIVE_GIFT>& f) {
        f.Optional("eventName", &Feature_RECEIVE_GIFT::eventName);
        f.Optional("gift_id", &Feature_RECEIVE_GIFT::gift_id);
    }
};

// Records the shop click itself, with no payload; a click on an item in it has its own event,
// Feature_CLICK_SHOP_ITEM.
struct Feature_CLICK_SHOP final : EventRecord<Feature_CLICK_SHOP> {
    enum class EVENT_NAME { click_shop };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"click_shop"}); }
    EVENT_NAME eventName{};
    static void Describe(engine::Fields<Feature_CLICK_SHOP>& f) {
        f.Optional("eventName", &Feature_CLICK_SHOP::eventName);
    }
};

struct Feature_CLICK_SHOP_ITEM final : EventRecord<Feature_CLICK_SHOP_ITEM> {
    enum class EVENT_NAME { click_shop_item };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"click_shop_item"}); }
    EVENT_NAME eventName{};
    // Text, like the identifier that ShopItemClicked carries, so one can be assigned to the other
    // without conversion.
    std::string item_id;
    static void Describe(engine::Fields<Feature_CLICK_SHOP_ITEM>& f) {
        f.Optional("eventName", &Feature_CLICK_SHOP_ITEM::eventName);
        f.Optional("item_id", &Feature_CLICK_SHOP_ITEM::item_id);
    }
};

// Shares level and level_mode with Feature_LEVEL_END. Fill both the same way in the two records,
// since these are the only parameters that link an end to its start. No attempt number is carried,
// so two tries at level "8" in one mode produce identical start events.
struct Feature_LEVEL_START final : EventRecord<Feature_LEVEL_START> {
    enum class EVENT_NAME { level_start };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"level_start"}); }
    EVENT_NAME eventName{};
    std::string level;
    std::string level_mode;
    static void Describe(engine::Fields<Feature_LEVEL_START>& f) {
        f.Optional("eventName", &Feature_LEVEL_START::eventName);
        f.Optional("level", &Feature_LEVEL_START::level);
        f.Optional("level_mode", &Feature_LEVEL_START::level_mode);
    }
};

struct Feature_LEVEL_END final : EventRecord<Feature_LEVEL_END> {
    enum class EVENT_NAME { level_end };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"level_end"}); }
    EVENT_NAME eventName{};
    std::string level;
    std::string level_mode;
    // Free text, not an enumeration like USE_HELP, so the compiler cannot catch a differing
    // spelling. Senders must keep to one form, or the same result splits into several values.
    std::string success;
    static void Describe(engine::Fields<Feature_LEVEL_END>& f) {
        f.Optional("eventName", &Feature_LEVEL_END::eventName);
        f.Optional("level", &Feature_LEVEL_END::level);
        f.Optional("level_mode", &Feature_LEVEL_END::level_mode);
        f.Optional("success", &Feature_LEVEL_END::success);
    }
};

// Overlaps with Feature_AD_IMPRESSION, but only ad_format and value have the same names in both.
// This one adds the game's level and play_mode and has no currency, so the amount in value does
// not state its own unit.
struct Feature_AD_REVENUE_SDK final : EventRecord<Feature_AD_REVENUE_SDK> {
    enum class EVENT_NAME { ad_revenue_sdk };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_revenue_sdk"}); }
    EVENT_NAME eventName{};
    std::string level;
    std::string play_mode;
    std::string ad_format;
    // Sent exactly as written: "0.0125" is neither rounded nor parsed on its way through the
    // tracker.
    std::string value;
    std::string location;
    std::string ad_network;
    static void Describe(engine::Fields<Feature_AD_REVENUE_SDK>& f) {
        f.Optional("eventName", &Feature_AD_REVENUE_SDK::eventName);
        f.Optional("level", &Feature_AD_REVENUE_SDK::level);
        f.Optional("play_mode", &Feature_AD_REVENUE_SDK::play_mode);
        f.Optional("ad_format", &Feature_AD_REVENUE_SDK::ad_format);
        f.Optional("value", &Feature_AD_REVENUE_SDK::value);
        f.Optional("location", &Feature_AD_REVENUE_SDK::location);
        f.Optional("ad_network", &Feature_AD_REVENUE_SDK::ad_network);
    }
};

struct Feature_SKIP final : EventRecord<Feature_SKIP> {
    enum class EVENT_NAME { skip };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"skip"}); }
    EVENT_NAME eventName{};
    std::string level;
    static void Describe(engine::Fields<Feature_SKIP>& f) {
        f.Optional("eventName", &Feature_SKIP::eventName);
        f.Optional("level", &Feature_SKIP::level);
    }
};

}  // namespace Tavo::Analytics::Tracking::Trackers

namespace Tavo::Ads::Extensions::Tracking {

using Tavo::Analytics::Tracking::EventRecord;

// Unlike Feature_AD_REVENUE_SDK, it names the currency beside the amount. Fill currency and value
// together, because an empty one is dropped on its own and leaves the other without its meaning.
struct Feature_AD_IMPRESSION final : EventRecord<Feature_AD_IMPRESSION> {
    enum class EVENT_NAME { ad_impression };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_impression"}); }
    EVENT_NAME eventName{};
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    std::string value;
    // Seven members are listed. With ad_source empty and the rest filled, the event ad_impression
    // carries six parameters: eventName, ad_platform, ad_unit_name, ad_format, currency and value.
    static void Describe(engine::Fields<Feature_AD_IMPRESSION>& f) {
        f.Optional("eventName", &Feature_AD_IMPRESSION::eventName);
        f.Optional("ad_platform", &Feature_AD_IMPRESSION::ad_platform);
        f.Optional("ad_source", &Feature_AD_IMPRESSION::ad_source);
        f.Optional("ad_unit_name", &Feature_AD_IMPRESSION::ad_unit_name);
        f.Optional("ad_format", &Feature_AD_IMPRESSION::ad_format);
        f.Optional("currency", &Feature_AD_IMPRESSION::currency);
        f.Optional("value", &Feature_AD_IMPRESSION::value);
    }
};

struct Feature_AD_STATUS final : EventRecord<Feature_AD_STATUS> {
    enum class EVENT_NAME { ad_status };
    friend constexpr auto EnumEntries(EVENT_NAME) { return engine::EnumerateNames<EVENT_NAME>({"ad_status"}); }
    // _banner takes the value 1, which moves _ads_reward to 2 and _force_ads to 3. In the Trackers
    // record they are 1 and 2, so casting between the two enumerations would turn one action into
    // another; convert by name.
    enum class ACTION_NAME { NONE, _banner, _ads_reward, _force_ads };
    friend constexpr auto EnumEntries(ACTION_NAME) {
        return engine::EnumerateNames<ACTION_NAME>({"NONE", "_banner", "_ads_reward", "_force_ads"});
    }
    enum class STATUS_RESULT { NONE, _fail, _succeed };
    friend constexpr auto EnumEntries(STATUS_RESULT) {
        return engine::EnumerateNames<STATUS_RESULT>({"NONE", "_fail", "_succeed"});
    }
    enum class STATUS_INTERNET { NONE, _yes, _no };
    friend constexpr auto EnumEntries(STATUS_INTERNET) {
        return engine::EnumerateNames<STATUS_INTERNET>({"NONE", "_yes", "_no"});
    }
    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    std::string status_Ad_position;
    STATUS_RESULT status_result{};
    STATUS_INTERNET status_internet{};
    std::string level;
    // Lists the same names in the same order as the Trackers record, so both arrive as one kind of
    // event. Changing a name in only one of them would split ad_status into two layouts.
    static void Describe(engine::Fields<Feature_AD_STATUS>& f) {
        f.Optional("eventName", &Feature_AD_STATUS::eventName);
        f.Optional("action_name", &Feature_AD_STATUS::action_name);
        f.Optional("status_Ad_position", &Feature_AD_STATUS::status_Ad_position);
        f.Optional("status_result", &Feature_AD_STATUS::status_result);
        f.Optional("status_internet", &Feature_AD_STATUS::status_internet);
        f.Optional("level", &Feature_AD_STATUS::level);
    }
};

}  // namespace Tavo::Ads::Extensions::Tracking
