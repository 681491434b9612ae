#pragma once
// A trickdoor-drive process on a data folder, spoken to in the driver's JSON lines. It keeps
// every event the replies carried, and knows the few facts about the game that long-running
// tests share: which log entries are faults, and how to tell where the game stands.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "tools/process.h"

namespace testing_support {

inline const std::string kDriveProgram = TRICKDOOR_BINARY_DIR "/trickdoor-drive";

/// True when this test program runs under AddressSanitizer (the asan preset), where the game
/// runs several times slower and long tests play less.
constexpr bool UnderSanitizers() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

/// A folder under the system's temporary folder named after the running test, emptied now and
/// removed with the object.
class TestFolder {
public:
    explicit TestFolder(const std::string& prefix) {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Drive {
public:
    /// Starts the driver on `dataDir` with `extra` options (a seed, a size...); `inChild` as for
    /// Process.
    explicit Drive(const std::filesystem::path& dataDir, std::vector<std::string> extra = {},
                   std::function<void()> inChild = {}) {
        std::vector<std::string> argv{kDriveProgram, "--data-dir", dataDir.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        process_ = std::make_unique<Process>(std::move(argv), std::vector<std::string>{}, std::move(inChild));
    }

    /// Sends one command and returns the reply; its events are kept. `seconds` bounds the wait
    /// for the reply in real time.
    engine::Data Ask(const std::string& line, double seconds = 120) {
        process_->WriteLine(line);
        engine::Data reply = engine::ParseJson(process_->ReadLine(seconds), "reply");
        if (const engine::Data* e = reply.Find("events"))
            for (const engine::Data& d : e->AsList()) Keep(d);
        return reply;
    }
    /// As Ask, and the command must succeed.
    engine::Data Must(const std::string& line, double seconds = 120) {
        engine::Data reply = Ask(line, seconds);
        EXPECT_TRUE(reply.Find("ok")->AsBool()) << line << " -> " << reply.ToJson();
        return reply;
    }
    static bool Ok(const engine::Data& reply) { return reply.Find("ok")->AsBool(); }
    static double Time(const engine::Data& reply) { return reply.Find("time")->AsDouble(); }

    /// Ends the input and waits for the game to quit; its exit status.
    int Quit() {
        process_->CloseInput();
        return process_->Wait();
    }
    Process& GetProcess() { return *process_; }

    /// The texts of log entries that are faults: exception entries, and crash reports of
    /// exceptions. A wait the game cancels on purpose is written to the log as an exception entry
    /// by design (a sequence's child cut short, the remote configuration's time-out), and the
    /// report of how an earlier process died is this one working; those are no fault.
    const std::vector<std::string>& Faults() const { return faults_; }
    /// Every log line, "kind: text".
    const std::vector<std::string>& LogLines() const { return log_; }
    bool Saw(const std::string& kind, const std::string& name) const {
        for (const engine::Data& e : events_)
            if (e.Find("kind")->AsString() == kind && e.Find("name")->AsString() == name) return true;
        return false;
    }
    /// The events kept since the start or the last ForgetEvents, log lines aside.
    const std::vector<engine::Data>& Events() const { return events_; }
    void ForgetEvents() {
        events_.clear();
        faults_.clear();
        log_.clear();
    }

private:
    void Keep(const engine::Data& e) {
        const std::string kind = e.Find("kind")->AsString(), name = e.Find("name")->AsString();
        const engine::Data* text = e.Find("text");
        std::string said = text && text->IsString() ? text->AsString() : "";
        if (kind == "log") log_.push_back(name + ": " + said);
        bool fault = (kind == "log" || kind == "crash") && name == "exception";
        if (fault && said.find("The operation was canceled.") == std::string::npos &&
            said.rfind("PreviousExitException", 0) != 0)
            faults_.push_back(said);
        // Log lines are many; the rest is what tests look for.
        if (kind != "log") events_.push_back(e);
    }

    std::unique_ptr<Process> process_;
    std::vector<engine::Data> events_;
    std::vector<std::string> faults_;
    std::vector<std::string> log_;
};

}  // namespace testing_support
