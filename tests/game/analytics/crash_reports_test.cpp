// What the booted game tells crash reporting: the device once the gate opens, each level as it
// loads (also stored for the next launch's report), and a level whose template cannot load.
#include <gtest/gtest.h>

#include "analytics/crash/crash_reporter.h"
#include "engine/storage/settings.h"
#include "game/game_fixture.h"
#include "services/crash_report_service.h"

using namespace game_test;

namespace {

class CrashReportsTest : public GameTest {
protected:
    CrashReportsTest() : GameTest("Id,PrefabAddress 1,L_021 2,L_004") {
        Tracking::CrashReporter::UseService(service);
        service->onReport.Add([this](const std::string& kind, const std::string& text, const std::string& key) {
            reports.push_back(kind == "key" ? key + "=" + text : kind + " " + text);
        });
    }
    ~CrashReportsTest() override {
        Tracking::CrashReporter::UseService(nullptr);
        Tracking::CrashReporter::ResetForTests();
    }

    ContentWithoutLevel content_{"L_021"};  // the first level of this list cannot load
    std::shared_ptr<services::LocalCrashReportService> service =
        std::make_shared<services::LocalCrashReportService>(nullptr);
    std::vector<std::string> reports;
};

TEST_F(CrashReportsTest, TheDeviceEachLevelLoadedAndAFailedLoadAreReported) {
    Boot();
    ASSERT_EQ(LevelAddress(), "L_004");
    ASSERT_GE(reports.size(), 10u);
    EXPECT_EQ(reports[0].rfind("device_tier=Ram", 0), 0u) << reports[0];
    EXPECT_EQ(reports[1].rfind("device_ram_mb=", 0), 0u) << reports[1];
    const std::vector<std::string> levels{
        "level_id=L_021",
        "level_order=1",
        "log [level] loading L_021 order=1",
        "log [level] load FAILED L_021 addr=L_021",
        "exception Exception: no template \"levels/L_021\" in the content folder",
        "level_id=L_004",
        "level_order=2",
        "log [level] loading L_004 order=2",
    };
    EXPECT_EQ(std::vector<std::string>(reports.begin() + 2, reports.begin() + 10), levels);
    // The next launch reads which level this process was on.
    EXPECT_EQ(engine::Prefs::GetString("pex_level_id", ""), "L_004");
    EXPECT_EQ(engine::Prefs::GetInt("pex_level_order", 0), 2);
}

}  // namespace
