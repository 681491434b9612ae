// The save file as the disk gives it back: any bytes, or any payload under a good seal. Loading
// never crashes and saves again afterwards, and a file it cannot read is not thrown away.
#include <algorithm>
#include <string>

#include "data/save/convertible_save_manager.h"
#include "data/support/player_context.h"
#include "engine/core/log.h"
#include "engine/storage/save_files.h"
#include "engine/storage/sealed.h"
#include "fuzz_support.h"
#include "game/save/game_save.h"

namespace {

constexpr const char* kFolder = "data";

/// Where the store keeps a save of this name: found by storing one.
std::string PathOfSave(const std::string& name) {
    fuzz::MemoryFileSystem probe;
    engine::SaveFiles files(probe, kFolder);
    files.Store(name, engine::Data::MakeMap());
    return probe.Files().begin()->first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    static const std::string path = PathOfSave("Save0");
    if (size == 0) return 0;
    // The first byte chooses whether the rest is the file itself or a payload under a good seal,
    // so that the reader behind the checksum is reached too.
    const std::string rest = fuzz::Text(data + 1, size - 1);
    const std::string bytes = (data[0] & 1) ? engine::Seal(rest) : rest;

    fuzz::MemoryFileSystem fs;
    fs.Write(path, bytes);
    bool failed = false;
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.level >= engine::LogLevel::Error && e.text.find("Load Save Game Failed") != std::string::npos)
            failed = true;
    });
    {
        testing_support::PlayerContext context;
        engine::SaveFiles files(fs, kFolder);
        Qorv::SaveLoad::ConvertibleSaveManager manager;
        Qorv::SaveLoad::SaveGameSettings settings{&files};
        SaveLoad::AddGameSaveStrategies(manager, context, settings);
        manager.Load();  // an order the catalogue lacks is the level cycle's to mend: it plays the nearest
        manager.Save();
    }
    engine::Log::RemoveListener(listener);
    // Nothing is lost: a file the load could not take is still on disk, as it was or kept aside.
    const bool kept =
        std::any_of(fs.Files().begin(), fs.Files().end(), [&](const auto& file) { return file.second == bytes; });
    FUZZ_CHECK(kept || !failed);
    return 0;
}
