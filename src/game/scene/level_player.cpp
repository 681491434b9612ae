/*
 * Awaits the level's timeline with the playing flag raised, and lowers it on return and on a
 * throw, which is passed on.
 */
#include "game/scene/level_player.h"

#include "engine/core/log.h"

namespace Games {

engine::Task<> LevelPlayer::Play() {
    if (!timeline) {
        engine::Log::Error("[level] " + GetObject().Name() + " has no timeline to play");
        co_return;
    }
    playing_ = true;
    try {
        co_await timeline->Play();
    } catch (...) {
        playing_ = false;
        throw;
    }
    playing_ = false;
}

}  // namespace Games
