#pragma once
// What the game asks of the device it runs on: the history of how its earlier processes ended.
// Reason codes follow the phone platform's process-exit records, so the crash reporting reads
// the desktop's history exactly as it would a phone's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ProcessExit {
    std::string processName;
    std::int64_t timestampMs = 0;  // when the process started, ms since the epoch
    int reason = 0;
    std::int64_t pssKb = 0;
    int importance = 100;  // foreground
    std::string description;
};

/// Exit reason codes of the records.
namespace ExitReason {
inline constexpr int kUnknown = 0;
inline constexpr int kExitSelf = 1;
inline constexpr int kSignaled = 2;
inline constexpr int kLowMemory = 3;
inline constexpr int kCrash = 4;
inline constexpr int kCrashNative = 5;
inline constexpr int kAnr = 6;
inline constexpr int kUserRequested = 10;
}  // namespace ExitReason

class IRuntimeService {
public:
    virtual ~IRuntimeService() = default;
    /// The platform's API level; records exist from level 30 on.
    virtual int ApiLevel() const = 0;
    virtual std::string PackageName() const = 0;
    /// The newest records first, at most `max`. May throw when the history can't be read.
    virtual std::vector<ProcessExit> HistoricalProcessExitReasons(int max) const = 0;
};

}  // namespace services
