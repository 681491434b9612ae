/*
 * Checks how the line file behaves at its size limit, where the full file moves to a ".1" name and
 * writing goes on in a new one, and in a folder that cannot be made.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/local/json_lines_file.h"

namespace fs = std::filesystem;

namespace {

TEST(JsonLinesFileTest, KeepsLinesInOrderAndMovesAFullFileAside) {
    fs::path dir = fs::temp_directory_path() / ("jsonl-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "events.jsonl").string();
    {
        services::JsonLinesFile file(path, 100);
        // Ten lines of 7 characters and ten of 8 make 150 even without line ends, so the limit of
        // 100 is passed at least once.
        for (int i = 0; i < 20; ++i) file.Append("{\"n\":" + std::to_string(i) + "}");
        file.Flush();
    }
    ASSERT_TRUE(fs::exists(path + ".1"));
    EXPECT_LE(fs::file_size(path), 100u);
    std::ifstream in(path);
    std::string last, line;
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(last, "{\"n\":19}");
    fs::remove_all(dir);
}

TEST(JsonLinesFileTest, AnUnwritableFolderLosesLinesQuietlyAndSaysSoOnce) {
    int warnings = 0;
    int id = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Warning) ++warnings;
    });
    {
        services::JsonLinesFile file("/proc/no-such-folder/events.jsonl");
        for (int i = 0; i < 3; ++i) file.Append("{}");
        file.Flush();
    }
    // The listener refers to a local variable, so it must go before the test returns, but only
    // after the file's destructor has had its chance to warn.
    engine::Log::RemoveListener(id);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
