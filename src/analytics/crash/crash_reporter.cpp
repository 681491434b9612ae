/*
 * Sends crash context to a crash service and reports, on a later launch, how the previous process
 * ended. Both classes share one Gate, and calls to the service are dropped until MarkReady. The
 * level is also saved to Prefs at once, so it survives the death of the process. On the next start
 * CapturePreviousExit must run before the first SetLevel, because it copies the saved level into
 * the pending record. FlushPendingExitReport sends that record once the reporter is ready, then
 * deletes it.
 */
#include "analytics/crash/crash_reporter.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace Tracking {
namespace {

// `ready` and `service` are independent: a call gets through only when the flag is set and a
// service is present.
struct Gate {
    bool ready = false;
    std::shared_ptr<services::ICrashReportService> service;
    std::shared_ptr<services::IRuntimeService> runtime;
};
Gate& State() {
    // Built on first use, so it also works when called during the start-up of other static
    // objects.
    static Gate gate;
    return gate;
}

// Stored keys of the previous-exit record.
constexpr const char* kLevelId = "pex_level_id";
// The level last recorded by any run; SetLevel overwrites it. The pex_p_ keys below hold the
// frozen copy that belongs to the pending exit.
constexpr const char* kLevelOrder = "pex_level_order";
// Marks the last exit already handled, so it must outlive the pending record.
constexpr const char* kReportedTs = "pex_reported_ts";
constexpr const char* kReason = "pex_p_reason";
constexpr const char* kPss = "pex_p_pss";
constexpr const char* kImportance = "pex_p_importance";
constexpr const char* kDesc = "pex_p_desc";
constexpr const char* kPendingLevelId = "pex_p_level_id";
constexpr const char* kPendingLevelOrder = "pex_p_level_order";

// Does nothing without a service; the ready check is left to the callers.
void Key(const char* key, const std::string& value) {
    if (auto& s = State().service) s->SetCustomKey(key, value);
}

}  // namespace

void CrashReporter::UseService(std::shared_ptr<services::ICrashReportService> service) {
    State().service = std::move(service);
}
std::shared_ptr<services::ICrashReportService> CrashReporter::Service() { return State().service; }
bool CrashReporter::IsReady() { return State().ready; }
void CrashReporter::MarkReady() { State().ready = true; }
// Lowers the flag only; the service and the runtime stay installed.
void CrashReporter::ResetForTests() { State().ready = false; }

void CrashReporter::SetDeviceInfo(const std::string& tier, int ramMb) {
    if (!IsReady()) return;
    Key(DeviceTierKey, tier);
    Key(DeviceRamMbKey, std::to_string(ramMb));
}

void CrashReporter::SetLevel(const std::string& levelId, int order) {
    // Comes before the ready check, so a death before the reporter is ready can still be tied to
    // its level.
    PreviousExitReporter::RecordLevel(levelId, order);
    if (!IsReady()) return;
    Key(LevelIdKey, levelId);
    Key(LevelOrderKey, std::to_string(order));
}

void CrashReporter::SetPreviousExit(const std::string& reason, std::int64_t pssMb, int importance,
                                    const std::string& description, const std::string& levelId, int order) {
    if (!IsReady()) return;
    Key(PreviousExitReasonKey, reason);
    Key(PreviousExitPssMbKey, std::to_string(pssMb));
    Key(PreviousExitImportanceKey, std::to_string(importance));
    Key(PreviousExitDescriptionKey, description);
    Key(PreviousExitLevelIdKey, levelId);
    Key(PreviousExitLevelOrderKey, std::to_string(order));
}

void CrashReporter::Log(const std::string& message) {
    if (IsReady() && State().service) State().service->Log(message);
}

// A null exception is ignored. The service gets a type name and the message: PreviousExitException
// keeps its own name, and everything else is sent as "Exception".
void CrashReporter::LogException(const std::exception* exception) {
    if (!exception || !IsReady() || !State().service) return;
    std::string type = dynamic_cast<const PreviousExitException*>(exception) ? "PreviousExitException" : "Exception";
    State().service->RecordException(type, exception->what());
}

// ---- previous exit

void PreviousExitReporter::UseRuntime(std::shared_ptr<services::IRuntimeService> runtime) {
    State().runtime = std::move(runtime);
}

void PreviousExitReporter::RecordLevel(const std::string& levelId, int order) {
    engine::Prefs::SetString(kLevelId, levelId);
    engine::Prefs::SetInt(kLevelOrder, order);
    engine::Prefs::Save();
}

// Decides which exits are recorded as exceptions. The others, such as a stop by the user or a
// package update, yield only custom keys and a log line.
bool PreviousExitReporter::IsReportable(int reason) {
    switch (reason) {
        case ReasonSignaled:
        case ReasonLowMemory:
        case ReasonCrash:
        case ReasonCrashNative:
        case ReasonAnr:
        case ReasonExcessiveResourceUsage:
        case ReasonFreezer:
            return true;
        default:
            return false;
    }
}

std::string PreviousExitReporter::ReasonName(int reason) {
    switch (reason) {
        case ReasonSignaled:
            return "signaled";
        case ReasonLowMemory:
            return "low_memory";
        case ReasonCrash:
            return "crash";
        case ReasonCrashNative:
            return "crash_native";
        case ReasonAnr:
            return "anr";
        case ReasonExcessiveResourceUsage:
            return "excessive_resource_usage";
        case ReasonUserRequested:
            return "user_requested";
        case ReasonUserStopped:
            return "user_stopped";
        case ReasonDependencyDied:
            return "dependency_died";
        case ReasonOther:
            return "other";
        case ReasonFreezer:
            return "freezer";
        case ReasonPackageUpdated:
            return "package_updated";
        default:
            // Keeps unlisted reasons apart: an unlisted 99 would become "reason_99".
            return fmt::format("reason_{}", reason);
    }
}

// True only when the new exit is not reportable and the waiting one is. A waiting low-memory kill
// thus survives a later user stop, while a new crash replaces it.
bool PreviousExitReporter::WouldBuryAnUnsentKill(int reason) {
    if (IsReportable(reason)) return false;
    if (!engine::Prefs::HasKey(kReason)) return false;
    return IsReportable(engine::Prefs::GetInt(kReason));
}

void PreviousExitReporter::CapturePreviousExit() {
    try {
        auto runtime = State().runtime;
        // Caught below, so a missing runtime ends in an error log and not in a failed start.
        if (!runtime) throw std::runtime_error("no device runtime");
        if (runtime->ApiLevel() < MinimumApiLevel) return;
        const std::string package = runtime->PackageName();
        std::optional<services::ProcessExit> exit;
        // Android names an app's main process after its package by default, so records of its
        // other processes are skipped. The first match is taken.
        for (auto& record : runtime->HistoricalProcessExitReasons(ExitRecordsToScan))
            if (record.processName == package) {
                exit = record;
                break;
            }
        if (!exit) return;
        std::string ts = std::to_string(exit->timestampMs);
        // The system keeps returning old records, so an exit whose timestamp was already handled
        // is not captured again. The timestamp is stored as text because a value such as
        // 1700000000000 does not fit a 32-bit int.
        if (ts == engine::Prefs::GetString(kReportedTs, "")) return;
        engine::Prefs::SetString(kReportedTs, ts);
        // The new timestamp is saved even here, so the skipped exit is not looked at again, and
        // the waiting record stays as it is.
        if (WouldBuryAnUnsentKill(exit->reason)) {
            engine::Prefs::Save();
            return;
        }
        engine::Prefs::SetInt(kReason, exit->reason);
        engine::Prefs::SetInt(kPss, static_cast<int>(exit->pssKb / KilobytesPerMegabyte));
        engine::Prefs::SetInt(kImportance, exit->importance);
        engine::Prefs::SetString(kDesc, exit->description);
        // Copied now, because the new run's first SetLevel overwrites the source keys before the
        // report may be sent.
        engine::Prefs::SetString(kPendingLevelId, engine::Prefs::GetString(kLevelId, ""));
        engine::Prefs::SetInt(kPendingLevelOrder, engine::Prefs::GetInt(kLevelOrder, 0));
        engine::Prefs::Save();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[PreviousExit] could not read exit reason: ") + e.what());
    }
}

void PreviousExitReporter::FlushPendingExitReport() {
    // The reason key doubles as the sign that a record is waiting. A service should be installed
    // by now, since the record is deleted at the end either way.
    if (!CrashReporter::IsReady() || !engine::Prefs::HasKey(kReason)) return;
    int reason = engine::Prefs::GetInt(kReason, 0);
    std::string name = ReasonName(reason);
    int pss = engine::Prefs::GetInt(kPss, 0);
    int importance = engine::Prefs::GetInt(kImportance, 0);
    std::string desc = engine::Prefs::GetString(kDesc, "");
    std::string levelId = engine::Prefs::GetString(kPendingLevelId, "");
    int order = engine::Prefs::GetInt(kPendingLevelOrder, 0);
    // Keys and log line go first, so they are in place when the exception is recorded.
    CrashReporter::SetPreviousExit(name, pss, importance, desc, levelId, order);
    CrashReporter::Log(
        fmt::format("[exit] previous process died reason={} pss={}MB importance={} level={} order={} desc={}", name,
                    pss, importance, levelId, order, desc));
    if (IsReportable(reason)) {
        PreviousExitException e(
            fmt::format("Previous process exit: {} at {}MB on level {} ({})", name, pss, levelId, desc));
        CrashReporter::LogException(e);
    }
    ClearPendingReport();
}

// Leaves the handled timestamp and the current level alone; without the timestamp the same exit
// would be captured again on the next launch.
void PreviousExitReporter::ClearPendingReport() {
    for (const char* key : {kReason, kPss, kImportance, kDesc, kPendingLevelId, kPendingLevelOrder})
        engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

}  // namespace Tracking
