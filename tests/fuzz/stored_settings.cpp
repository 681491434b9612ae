// The stored settings file as the disk gives it back: any bytes, or any payload under a good
// seal. Opening never crashes; a damaged file is set aside, not lost; every key reads as its kind
// or its default; and what is written next reads back after a reopen.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/sealed.h"
#include "engine/storage/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string rest = fuzz::Text(data + 1, size - 1);
    const std::string bytes = (data[0] & 1) ? engine::Seal(rest) : rest;
    const std::string path = "data/settings";
    // The game stores text it was typed or made, never raw bytes: what it writes is printable.
    std::string written;
    for (char c : rest.substr(0, 64)) written += (c >= 0x20 && c < 0x7f) ? c : '?';

    fuzz::MemoryFileSystem fs;
    fs.Write(path, bytes);
    {
        engine::StoredSettings store(fs, path);
        // A key of another kind reads as the default, whatever the file said.
        for (const char* key : {"level", "volume", "name", ""}) {
            (void)store.GetInt(key, -1);
            (void)store.GetFloat(key, -1);
            (void)store.GetString(key, "-");
        }
        store.SetInt("fuzz-int", 7);
        store.SetString("fuzz-text", written);
        FUZZ_CHECK(store.Save());
    }
    const bool kept =
        std::any_of(fs.Files().begin(), fs.Files().end(), [&](const auto& file) { return file.second == bytes; });
    engine::StoredSettings reopened(fs, path);
    FUZZ_CHECK(reopened.GetInt("fuzz-int") == 7);
    FUZZ_CHECK(reopened.GetString("fuzz-text") == written);
    // A file that was not taken in whole is still there, set aside.
    FUZZ_CHECK(kept || engine::Unseal(bytes).has_value());
    return 0;
}
