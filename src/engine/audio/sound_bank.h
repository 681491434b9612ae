#pragma once
// SoundBank: the decoded short sounds, one copy of each file however many players hold it. The
// engine's AudioManager and the game's audio manager both play the same rendered files; each
// holds what it loaded, and a file already decoded for the open mixer is handed out again rather
// than decoded a second time. A sound is freed when the last holder lets it go.
//
// Any thread; a decode holds the bank, so a second loader of the same file waits for the first.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

using SoundChunk = std::shared_ptr<Mix_Chunk>;

class SoundBank {
public:
    /// The file decoded for the mixer as it is open now; null when it cannot be decoded (see
    /// Mix_GetError) or the mixer is closed.
    static SoundChunk Decode(const std::string& file);
    /// Files held decoded by someone now.
    static std::size_t Held();
};

}  // namespace engine
