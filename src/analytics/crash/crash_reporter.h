#pragma once
// Crash reports carry the device class, the level being played and, after a launch that follows
// an abnormal end, why the previous process ended. CrashReporter is the facade over the
// crash-reporting service; every write is dropped until the service is declared usable.
// PreviousExitReporter remembers the level being played, captures the previous process's end at
// start-up (before the first scene) and reports it once the gate opens.

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "services/crash_report_service.h"
#include "services/runtime_service.h"

namespace Tracking {

class CrashReporter {
public:
    static constexpr const char* DeviceTierKey = "device_tier";
    static constexpr const char* DeviceRamMbKey = "device_ram_mb";
    static constexpr const char* LevelIdKey = "level_id";
    static constexpr const char* LevelOrderKey = "level_order";
    static constexpr const char* PreviousExitReasonKey = "prev_exit_reason";
    static constexpr const char* PreviousExitPssMbKey = "prev_exit_pss_mb";
    static constexpr const char* PreviousExitImportanceKey = "prev_exit_importance";
    static constexpr const char* PreviousExitDescriptionKey = "prev_exit_desc";
    static constexpr const char* PreviousExitLevelIdKey = "prev_exit_level_id";
    static constexpr const char* PreviousExitLevelOrderKey = "prev_exit_level_order";

    /// The service the reports go to (the composition root sets it before anything reports).
    static void UseService(std::shared_ptr<services::ICrashReportService> service);
    static std::shared_ptr<services::ICrashReportService> Service();

    static bool IsReady();
    /// Opens the gate for good.
    static void MarkReady();
    static void SetDeviceInfo(const std::string& tier, int ramMb);
    /// Records the level for the next launch's capture always; sets the keys once ready.
    static void SetLevel(const std::string& levelId, int order);
    static void SetPreviousExit(const std::string& reason, std::int64_t pssMb, int importance,
                                const std::string& description, const std::string& levelId, int order);
    static void Log(const std::string& message);
    static void LogException(const std::exception* exception);
    static void LogException(const std::exception& exception) { LogException(&exception); }
    /// Closes the gate again (tests only: the game never does).
    static void ResetForTests();
};

/// The non-fatal report of an abnormal previous exit.
class PreviousExitException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreviousExitReporter {
public:
    static constexpr int MinimumApiLevel = 30;
    static constexpr int KilobytesPerMegabyte = 1024;
    static constexpr int ExitRecordsToScan = 10;
    static constexpr int ReasonSignaled = 2;
    static constexpr int ReasonLowMemory = 3;
    static constexpr int ReasonCrash = 4;
    static constexpr int ReasonCrashNative = 5;
    static constexpr int ReasonAnr = 6;
    static constexpr int ReasonExcessiveResourceUsage = 9;
    static constexpr int ReasonUserRequested = 10;
    static constexpr int ReasonUserStopped = 11;
    static constexpr int ReasonDependencyDied = 12;
    static constexpr int ReasonOther = 13;
    static constexpr int ReasonFreezer = 14;
    static constexpr int ReasonPackageUpdated = 16;

    /// The device's record of earlier processes (set by the composition root before start-up).
    static void UseRuntime(std::shared_ptr<services::IRuntimeService> runtime);

    static void RecordLevel(const std::string& levelId, int order);
    /// The start-up hook: takes the newest exit record of the main process, once.
    static void CapturePreviousExit();
    static void FlushPendingExitReport();
    static void ClearPendingReport();

    static bool WouldBuryAnUnsentKill(int reason);
    static bool IsReportable(int reason);
    static std::string ReasonName(int reason);
};

}  // namespace Tracking
