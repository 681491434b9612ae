// The command line: every bad option or folder is one clear line and exit status 2; a folder that
// can only be read is played read-only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "support/read_only_folder.h"

namespace {
namespace fs = std::filesystem;

// Gives each test a temporary folder and a data folder path inside it. The data folder is not
// created here, so parsing has to make it.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() {
        dir_ = fs::temp_directory_path() / ("td-options-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        data_ = (dir_ / "data").string();
    }
    ~OptionsTest() override {
        // Deleting entries needs write permission on the folder that holds them, so the owner's
        // rights are put back before the removal.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    // Builds the argument list as a shell would, program name first, and parses it as the game or
    // as the driver. A test that names no --data-dir gets the temporary one, so no default folder
    // is touched. The insertion must come before the pointers are collected, because it moves the
    // strings they would point to.
    app::ParseResult Parse(std::vector<std::string> args, bool driver = false) {
        std::vector<const char*> argv{driver ? "trickdoor-drive" : "trickdoor"};
        bool hasData = false;
        for (auto& a : args) hasData = hasData || a == "--data-dir";
        if (!hasData) args.insert(args.begin(), {"--data-dir", data_});
        for (auto& a : args) argv.push_back(a.c_str());
        return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), driver);
    }
    fs::path dir_;
    std::string data_;
};

TEST_F(OptionsTest, ReadsEveryOption) {
    std::string config = (dir_ / "remote.json").string();
    std::ofstream(config) << "{}";
    auto r = Parse({"--content-dir", TRICKDOOR_SOURCE_DIR "/content", "--config", config, "--lang", "VI", "--size",
                    "600x1000", "--dev", "--level", "levels/L_004", "--screen", "shop", "trickdoor://open?12"});
    // An exit code of -1 means the program goes on; 0 and 2 are statuses to end with. The options
    // are only worth reading in the first case.
    ASSERT_EQ(r.exitCode, -1) << r.message;
    const auto& o = r.options;
    // Given as "VI": the language is stored in lower case.
    EXPECT_EQ(o.lang, "vi");
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 1000);
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.level, "levels/L_004");
    EXPECT_EQ(o.screen, "shop");
    EXPECT_EQ(o.link, "trickdoor://open?12");
    EXPECT_EQ(o.config, config);
    EXPECT_TRUE(fs::is_directory(o.dataDir));  // made when missing
}

TEST_F(OptionsTest, FindsTheContentBesideTheProgramAndDefaultsTheDriver) {
    // No --content-dir here, so the parser has to find the content itself; the driver also gets a
    // fixed window size.
    auto r = Parse({"--seed", "42"}, true);
    ASSERT_EQ(r.exitCode, -1) << r.message;
    EXPECT_TRUE(fs::is_directory(fs::path(r.options.contentDir) / "scenes"));
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    EXPECT_TRUE(r.options.driven);  // reachability is the driver's switch: nothing is probed
    // The same empty arguments parsed as the game: its size stays 0 and it is not driven.
    auto game = Parse({});
    EXPECT_EQ(game.options.width, 0);  // the game fits its window to the desktop
    EXPECT_FALSE(game.options.driven);
}

TEST_F(OptionsTest, BadOptionsAreOneLineAndStatusTwo) {
    std::string file = (dir_ / "plain-file").string();
    // A plain file where a folder is expected: "plain-file/inside" can't be created below it.
    std::ofstream(file) << "x";
    // `says` is a part of the message that points the player at the mistake. It need not be the
    // option that was typed: --screen without --dev is answered with --dev, and an unknown screen
    // with the list of screens.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--size", "big"}, "--size"},
        {{"--size", "20x20"}, "--size"},
        {{"--lang", "english"}, "--lang"},
        {{"--screen", "shop"}, "--dev"},
        {{"--dev", "--screen", "attic"}, "screens: shop"},
        {{"http://example.com"}, "trickdoor://"},
        {{"--content-dir", (dir_ / "nowhere").string()}, "--content-dir"},
        {{"--config", (dir_ / "nothing.json").string()}, "--config"},
        {{"--data-dir", file + "/inside"}, "--data-dir"},
        {{"--no-such-option"}, "no-such-option"},
        {{"--seed", "3"}, "seed"},  // only the driver takes a seed
    };
    for (auto& c : cases) {
        auto r = Parse(c.args);
        // Adds the first argument to a failure's output, since the cases share the same
        // expectations.
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        // A prefix test: the line must start with the program's name.
        EXPECT_EQ(r.message.rfind("trickdoor: ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

TEST_F(OptionsTest, AFolderThatCannotBeWrittenIsPlayedReadOnly) {
    fs::path locked = dir_ / "locked";
    fs::create_directories(locked);
    ASSERT_TRUE(test_support::MakeReadOnly(locked)) << test_support::kCannotMakeReadOnly;
    // Parsed in a process of its own, which reads the folder as the user it is read-only to.
    EXPECT_EXIT(
        {
            if (!test_support::BecomeReader()) std::_Exit(3);
            auto r = Parse({"--data-dir", locked.string()});
            std::fprintf(stderr, "exit code %d, read-only %d: %s", r.exitCode, r.options.dataReadOnly,
                         r.message.c_str());
            std::_Exit(r.exitCode == -1 && r.options.dataReadOnly ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The counterpart: an ordinary data folder must not be marked read-only.
    EXPECT_FALSE(Parse({}).options.dataReadOnly);
    // Undone here because the destructor restores rights on the outer folder only, and this one
    // has to be deletable too.
    test_support::MakeWritable(locked);
}

TEST_F(OptionsTest, AFolderThatCannotBeMadeIsRefused) {
    // A folder under a plain file can't be made by anyone, root included.
    fs::path file = dir_ / "plain-file";
    std::ofstream(file) << "x";
    auto r = Parse({"--data-dir", (file / "data").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.message.rfind("trickdoor: ", 0), 0u) << r.message;
    EXPECT_NE(r.message.find("--data-dir"), std::string::npos) << r.message;
}

TEST_F(OptionsTest, HelpIsNoError) {
    // The usage text travels in `message` like an error would; only the status 0 tells them apart.
    auto r = Parse({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--data-dir"), std::string::npos);
}

}  // namespace
