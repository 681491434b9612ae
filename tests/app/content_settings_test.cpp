/*
 * Writes different settings files into a temporary folder and checks which probe addresses come
 * back, falling back to the default for a missing, empty or broken block.
 */
#include "app/content_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

TEST(ContentSettingsTest, TheProbeAddressesComeFromTheNetworkBlockOrStayTheMonitorsOwn) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("td-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<std::string> fallback{"https://www.example.com/"};
    struct Case {
        const char* settings;  // null: no settings.json at all
        std::vector<std::string> domains;
    };
    const Case cases[] = {
        {nullptr, fallback},
        {R"({"ads": {"sdk_key": "k"}})", fallback},
        {R"({"network": {"ping_domains": []}})", fallback},
        {R"({"network": {"ping_domains": ["http://127.0.0.1:1/", 5, ""]}})", {"http://127.0.0.1:1/"}},
        {R"({"network": {"ping_domains": ["https://a.test/", "https://b.test/"]}})",
         {"https://a.test/", "https://b.test/"}},
        {R"({"network": )", fallback},  // broken: logged, and the defaults hold
    };
    for (const Case& c : cases) {
        // The last case's file goes first, so a null case really runs without one.
        fs::remove(dir / "settings.json");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // PingDomains reads it.
        if (c.settings) std::ofstream(dir / "settings.json") << c.settings;
        EXPECT_EQ(app::PingDomains(dir.string()), c.domains) << (c.settings ? c.settings : "no file");
    }
    fs::remove_all(dir);
}

}  // namespace
