/*
 * Follows the record of how the previous process ended, from the runtime's exit history through
 * stored preferences to the crash service. CapturePreviousExit picks a record and keeps it as
 * pending, MarkReady opens the gate, and FlushPendingExitReport sends keys and, for an abnormal
 * end, an exception. The fixture installs a fake runtime, a settings store in a temporary folder
 * and a recording service through process-wide setters. Calling capture again on the same fixture
 * plays the next launch.
 */
#include <gtest/gtest.h>

#include "analytics/crash/crash_reporter.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "support/engine_fixture.h"

using namespace Tracking;
using services::ProcessExit;

namespace {

// `api` and `exits` are open so a test can change the platform or add records between captures;
// the requested maximum is ignored.
class Runtime final : public services::IRuntimeService {
public:
    int api = 34;
    std::vector<ProcessExit> exits;
    int ApiLevel() const override { return api; }
    std::string PackageName() const override { return "trickdoor"; }
    std::vector<ProcessExit> HistoricalProcessExitReasons(int) const override { return exits; }
};

class CrashReporterTest : public testing_support::EngineTest {
protected:
    CrashReporterTest() : store(disk, folder.File("settings")) {
        engine::Prefs::Use(&store);
        CrashReporter::UseService(service);
        PreviousExitReporter::UseRuntime(runtime);
        // Keys are kept as "name=value" and other reports as "kind: text", so one list shows both
        // in order of arrival.
        service->onReport.Add([this](const std::string& kind, const std::string& text, const std::string& key) {
            reports.push_back(kind == "key" ? key + "=" + text : kind + ": " + text);
        });
    }
    // The setters outlive the fixture, and Prefs holds a plain pointer to `store`, so they are
    // cleared before the members are destroyed.
    ~CrashReporterTest() override {
        CrashReporter::ResetForTests();
        CrashReporter::UseService(nullptr);
        PreviousExitReporter::UseRuntime(nullptr);
        engine::Prefs::Use(nullptr);
    }
    // Inserting at the front keeps the newest record first, the order in which Android lists them.
    void Exit(int reason, std::int64_t ts, std::int64_t pssKb = 2048, std::string process = "trickdoor") {
        runtime->exits.insert(runtime->exits.begin(), ProcessExit{process, ts, reason, pssKb, 100, "desc"});
    }
    int Exceptions() const {
        return static_cast<int>(
            std::count_if(reports.begin(), reports.end(), [](auto& r) { return r.rfind("exception", 0) == 0; }));
    }

    // Members are built in declaration order, and `store` needs both `folder` and `disk`, so these
    // stay above it.
    testing_support::TempFolder folder{"crash"};
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
    std::shared_ptr<services::LocalCrashReportService> service =
        std::make_shared<services::LocalCrashReportService>(nullptr);
    std::shared_ptr<Runtime> runtime = std::make_shared<Runtime>();
    std::vector<std::string> reports;
};

TEST_F(CrashReporterTest, AKilledRunIsReportedOnceWithTheLevelItWasOn) {
    CrashReporter::SetLevel("L_021", 3);  // before the gate opens: stored, no key
    EXPECT_TRUE(reports.empty());
    // 1536 KB is reported as 1 MB: the division by 1024 drops the remainder.
    Exit(PreviousExitReporter::ReasonSignaled, 1000, 1536);
    PreviousExitReporter::CapturePreviousExit();
    CrashReporter::MarkReady();
    PreviousExitReporter::FlushPendingExitReport();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "prev_exit_reason=signaled"), reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(), "prev_exit_pss_mb=1"), reports.end());
    EXPECT_NE(std::find(reports.begin(), reports.end(), "prev_exit_level_id=L_021"), reports.end());
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_EQ(reports.back(),
              "exception: PreviousExitException: Previous process exit: signaled at 1MB on level L_021 (desc)");
    reports.clear();
    PreviousExitReporter::CapturePreviousExit();  // the same record at the next launch
    PreviousExitReporter::FlushPendingExitReport();
    EXPECT_TRUE(reports.empty());
}

TEST_F(CrashReporterTest, ANormalEndIsNoExceptionAndNeverBuriesAPendingCrash) {
    Exit(PreviousExitReporter::ReasonCrashNative, 1000);
    PreviousExitReporter::CapturePreviousExit();  // gate closed: stays pending
    // The newer, normal end now heads the list, yet the crash that is still pending must be the
    // one sent.
    Exit(PreviousExitReporter::ReasonUserRequested, 2000);
    PreviousExitReporter::CapturePreviousExit();
    CrashReporter::MarkReady();
    PreviousExitReporter::FlushPendingExitReport();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "prev_exit_reason=crash_native"), reports.end());
    EXPECT_EQ(Exceptions(), 1);
    reports.clear();
    // With nothing pending, a normal end is reported too, but as keys without an exception.
    Exit(PreviousExitReporter::ReasonUserRequested, 3000);
    PreviousExitReporter::CapturePreviousExit();
    PreviousExitReporter::FlushPendingExitReport();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "prev_exit_reason=user_requested"), reports.end());
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(CrashReporterTest, OlderPlatformsOtherProcessesAndOddReasons) {
    EXPECT_EQ(PreviousExitReporter::ReasonName(7), "reason_7");
    EXPECT_FALSE(PreviousExitReporter::IsReportable(7));
    // The exit history came with API 30, so at 29 the capture stores nothing even though a record
    // is there.
    runtime->api = 29;
    Exit(PreviousExitReporter::ReasonCrash, 1000);
    PreviousExitReporter::CapturePreviousExit();
    EXPECT_FALSE(engine::Prefs::HasKey("pex_p_reason"));
    runtime->api = 34;
    Exit(PreviousExitReporter::ReasonCrash, 2000, 2048, "trickdoor:helper");  // newer, another process
    PreviousExitReporter::CapturePreviousExit();
    // The newest record belongs to a helper process, so the older one, 1000, is taken. The capture
    // itself writes this timestamp; no flush has run.
    EXPECT_EQ(engine::Prefs::GetString("pex_reported_ts"), "1000");
}

}  // namespace
