/*
 * Implements the parts of GameData that live in the stored settings, and the conversion of session
 * times to and from text. Each getter supplies the value to use before anything is stored. The
 * setters for Ltv and the popup level also flush the store; the others only set the value.
 */
#include "data/player/game_data.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "data/player/stored_keys.h"
#include "engine/storage/settings.h"

namespace Games {

GameData GameData::New() { return GameData{}; }

// A missing key reads as 1, so the answer is true until false is stored.
bool GameData::IsFirstTimeShowHardLevel() { return engine::Prefs::GetInt(keys::kIsFirstTimeShowHardLevel, 1) == 1; }
void GameData::SetIsFirstTimeShowHardLevel(bool value) {
    engine::Prefs::SetInt(keys::kIsFirstTimeShowHardLevel, value ? 1 : 0);
}

int GameData::LogCompletedLevel() { return engine::Prefs::GetInt(keys::kLogCompleteLevel, 1); }
void GameData::SetLogCompletedLevel(int order) { engine::Prefs::SetInt(keys::kLogCompleteLevel, order); }

double GameData::Ltv() { return static_cast<double>(engine::Prefs::GetFloat(keys::kLtv, 0.0f)); }
void GameData::SetLtv(double value) {
    engine::Prefs::SetFloat(keys::kLtv, static_cast<float>(value));
    engine::Prefs::Save();
}

int GameData::AlmediaLinkLastAutoPopupLevel() { return engine::Prefs::GetInt(keys::kAlmediaLinkLastAutoPopupLevel, 0); }
void GameData::SetAlmediaLinkLastAutoPopupLevel(int level) {
    engine::Prefs::SetInt(keys::kAlmediaLinkLastAutoPopupLevel, level);
    engine::Prefs::Save();
}

// The stored order only rises: with 5 stored, 3 changes nothing and 7 is written. Order 1 is never
// written, because the default is already 1; 21 is ignored.
void GameData::RecordCompletedLevel(int order) {
    if (order < 1 || order > 20) return;
    if (LogCompletedLevel() < order) SetLogCompletedLevel(order);
}

std::string GameData::FormatSessionTime(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts months from 0 and years from 1900, so month 0 and year 100 print as 01 and 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<std::int64_t> GameData::ParseSessionTime(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second) != 6)
        return std::nullopt;
    std::tm local{};
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_year = year - 1900;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies; the text does not
    // record it.
    local.tm_isdst = -1;
    // mktime carries over fields that are out of range instead of rejecting them: month 13 becomes
    // January of the next year.
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string GameData::NowAsSessionTime() { return FormatSessionTime(static_cast<std::int64_t>(std::time(nullptr))); }

}  // namespace Games
