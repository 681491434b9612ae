/*
 * Keeps the launch count under one stored key and flushes it at each write.
 */
#include "data/player/game_session.h"

#include "data/player/stored_keys.h"
#include "engine/storage/settings.h"

namespace SessionManagement {

// Starts from 0, so the first RecordSession stores 1, the value IsFirstSession tests for.
int GameSession::SessionCount() const { return engine::Prefs::GetInt(Games::keys::kSessionCount, 0); }

void GameSession::SetSessionCount(int count) {
    engine::Prefs::SetInt(Games::keys::kSessionCount, count);
    engine::Prefs::Save();
}

}  // namespace SessionManagement
