/*
 * Supplies the game's built-in configuration values, one per key, as a single blueprint. Most are
 * literals; the level list is composed from the play-order table, and the client version is the
 * one value the caller passes in.
 */
#include "game/config/remote_keys.h"

#include <fmt/format.h>

#include "data/config/config_blueprint.h"

namespace Games::ConfigKeys {
namespace {

// The play order of the shipped levels, by the three digits of their template address.
constexpr int kProdOrder[] = {
    4,   2,   21,  9,   19,  8,   1,   26,  13,  43,  10,  11,  6,   7,   113, 95,  3,   12,  23,  34,  42,  35,
    44,  15,  41,  25,  17,  37,  75,  36,  28,  24,  39,  38,  52,  49,  20,  46,  117, 31,  116, 60,  69,  62,
    63,  57,  73,  76,  71,  27,  64,  81,  77,  74,  68,  67,  93,  79,  82,  16,  88,  97,  91,  106, 90,  94,
    119, 85,  100, 32,  111, 92,  125, 133, 121, 5,   86,  135, 99,  123, 115, 109, 107, 122, 108, 70,  118, 130,
    128, 45,  101, 105, 54,  33,  87,  66,  59,  103, 124, 40,  56,  61,  80,  78,  72,  53,  51,  96,  30,  29,
    98,  89,  14,  58,  22,  84,  102, 47,  48,  18,  110, 55,  132, 65,  112, 129, 50,  127, 120, 136, 131, 137,
    139, 138, 141, 142, 126, 143, 145, 144, 146, 140, 149, 148, 150, 151, 152, 153, 154, 157, 166, 167, 168, 169,
    170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213,
    214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 225, 226, 227, 228, 229, 230, 231, 234, 238, 251, 224, 232,
    233, 235, 236, 237, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249};

}  // namespace

// Gives the level table as one line of text in which a space, not a line break, separates the
// rows: "Id,PrefabAddress 1,L_004 2,L_002 3,L_021" and so on.
const std::string& DefaultLevelProd() {
    // Composed on the first call and reused afterwards, so the returned reference stays valid
    // between calls. The language makes this initialisation run once even if threads race to it.
    static const std::string list = [] {
        std::string s = "Id,PrefabAddress";
        int row = 1;
        // The Id is the position in the table counted from 1, so inserting a number in the middle
        // shifts the Id of every later level. Padding to three digits turns 4 into "L_004" and
        // leaves 113 as "L_113". Each row brings its own leading space, so the text has no
        // trailing separator.
        for (int digits : kProdOrder) s += fmt::format(" {},L_{:03}", row++, digits);
        return s;
    }();
    return list;
}

// The level sets are written without spaces or leading zeros because LevelConfig compares orders
// as text: "05" would not match level 5. Each call builds a new blueprint, so changes to one
// result do not reach another.
std::shared_ptr<Tavo::Configs::IConfigBlueprint> BuildBlueprint(const std::string& clientVersion) {
    auto b = std::make_shared<Tavo::Configs::ConfigBlueprint>();
    b->SetString(kLevelDev, "")
        .SetString(kLevelProd, DefaultLevelProd())
        .SetString(kClientVersion, clientVersion)
        .SetInt(kAdLevel, 10)
        .SetFloat(kAdsInterval, 60.0f)
        .SetString(kLevelRate, "5,35,65")
        .SetString(kLevelHint, "1,2,24,25,28,29,65,66")
        .SetInt(kLockLevel, 5)
        .SetInt(kLockBursh, 5)
        .SetBool(kIsShowAoa, true)
        .SetBool(kRequireInternet, true)
        .SetBool(kIsUsePlaygap, true)
        .SetFloat(kInternetFailedDelay, 7.0f)
        .SetString(kShowAdLevels, "10")
        .SetBool(kResumeAds, true)
        .SetBool(kRatingPopup, true)
        .SetBool(kShowOpenAds, true)
        .SetBool(kShowOpenAdsFirstOpen, false)
        .SetFloat(kCollapsibleCooldown, 30.0f)
        .SetBool(kShowCollapAd, true)
        .SetBool(kShowCollapAdManually, false)
        .SetBool(kShowBanner, true)
        .SetBool(kShowInter, true)
        .SetBool(kShowMrec, true)
        .SetBool(kShowRewarded, true)
        .SetBool(kAdmobBanner, false)
        .SetBool(kMaxAoa, false)
        .SetString(kHardLevel, "10,20,30,40,50,60,70,80,90,100,110,120")
        .SetInt(kHardLevelBaseTime, 30)
        .SetInt(kHardLevelAdditionalTime, 60)
        .SetInt(kHardLevelWarningTime, 10)
        .SetBool(kGadsmeAds, true)
        .SetString(kGadsmeLevel,
                   "1,2,4,6,9,12,13,14,17,18,24,28,35,36,38,41,46,53,58,59,60,61,64,70,72,74,80,81,86,87,88,90,94,95,"
                   "96,98,100,102,104,107,109,111,113,114,115,116,118,119,122,126,127,128,132,133,135,140,141,143,"
                   "145,147,148,150,153,155,156,157,158,160,161,162,163,164,166,174,176,189,194,196,199")
        .SetInt(kCooldownInterAfterShowReward, 30)
        .SetFloat(kLevelTransitionSpeedMultiplier, 1.0f)
        .SetBool(kAlmediaLinkEnabled, false)
        .SetInt(kAlmediaLinkUnlockLevel, 5)
        .SetInt(kAlmediaLinkPopupIntervalLevels, 4)
        .SetInt(kAlmediaLinkCloseDelaySeconds, 5)
        .SetBool(kLevelTransitionEnabled, false);
    // Handed out through the interface, with ownership shared through the pointer.
    return b;
}

}  // namespace Games::ConfigKeys
