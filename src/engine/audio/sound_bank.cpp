#include "engine/audio/sound_bank.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

struct Bank {
    std::mutex lock;
    std::map<std::string, std::weak_ptr<Mix_Chunk>> chunks;
};

Bank& B() {
    static Bank bank;
    return bank;
}

}  // namespace

SoundChunk SoundBank::Decode(const std::string& file) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;
    // A chunk holds samples in the format the mixer had when it was decoded. The two managers
    // find the sound folder their own ways, so the path is made canonical first.
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(file, ec);
    std::string key = fmt::format("{}:{}:{}:{}", rate, format, channels, ec ? file : path.string());
    Bank& b = B();
    std::lock_guard guard(b.lock);
    std::erase_if(b.chunks, [](const auto& entry) { return entry.second.expired(); });
    if (auto held = b.chunks[key].lock()) return held;
    Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
    if (!raw) return nullptr;
    SoundChunk chunk(raw, Mix_FreeChunk);
    b.chunks[key] = chunk;
    return chunk;
}

std::size_t SoundBank::Held() {
    Bank& b = B();
    std::lock_guard guard(b.lock);
    return static_cast<std::size_t>(
        std::count_if(b.chunks.begin(), b.chunks.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

}  // namespace engine
