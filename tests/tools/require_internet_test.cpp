// The require-internet notice through the driver: with the remote switch on, a connection lost for
// the remote delay brings the notice once; the connection's return takes it away; a loss shorter
// than the delay brings nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

class RequireInternetTest : public ::testing::Test {
protected:
    RequireInternetTest() {
        dir_ = fs::temp_directory_path() / ("td-internet-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "config.json")
            << R"({"is_show_aoa": false, "require_internet": true, "internet_failed_delay": 3.0})";
        process_ = std::make_unique<Process>(std::vector<std::string>{TRICKDOOR_BINARY_DIR "/trickdoor-drive",
                                                                      "--data-dir", (dir_ / "data").string(),
                                                                      "--config", (dir_ / "config.json").string()});
    }
    ~RequireInternetTest() override {
        process_.reset();
        fs::remove_all(dir_);
    }
    /// Runs one command and counts the notice's showings and hidings in its events.
    Data Ask(const std::string& line) {
        process_->WriteLine(line);
        Data reply = engine::ParseJson(process_->ReadLine(), "reply");
        for (const Data& e : reply.Find("events")->AsList()) {
            const std::string kind = e.Find("kind")->AsString();
            if (e.Find("name")->AsString() != "RequireInternet") continue;
            shown += kind == "dialog";
            hidden += kind == "dialog_hidden";
        }
        return reply;
    }

    fs::path dir_;
    std::unique_ptr<Process> process_;
    int shown = 0, hidden = 0;
};

TEST_F(RequireInternetTest, ALostConnectionBringsTheNoticeOnceAndItsReturnTakesItAway) {
    ASSERT_TRUE(Ask(R"({"do":"until","kind":"view","name":"GameplayView","seconds":60})").Find("ok")->AsBool());

    // Back within the delay: nothing.
    Ask(R"({"do":"network","up":false})");
    Ask(R"({"do":"wait","seconds":2})");
    Ask(R"({"do":"network","up":true})");
    Ask(R"({"do":"wait","seconds":3})");
    EXPECT_EQ(shown, 0);

    // Lost for longer: the notice comes once, however long the loss lasts.
    Ask(R"({"do":"network","up":false})");
    Ask(R"({"do":"wait","seconds":10})");
    EXPECT_EQ(shown, 1);
    Ask(R"({"do":"network","up":true})");
    Ask(R"({"do":"wait","seconds":2})");
    EXPECT_EQ(hidden, 1);
}

}  // namespace
