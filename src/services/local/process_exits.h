#pragma once
// The desktop's own record of how each process of the game ended: normal quit, uncaught
// exception, fatal signal, or killed (a record left "running" by a process that is gone). Each
// process keeps one small record file in DATA/exits/, opened at start; a fatal signal writes its
// reason with write(2) only, so the record survives a crash. The newest ten records are kept.

#include <memory>
#include <string>

#include "services/runtime_service.h"

namespace services {

class ProcessExitLog final : public IRuntimeService {
public:
    /// `folder` is DATA/exits; `processName` names this kind of process ("trickdoor").
    ProcessExitLog(std::string folder, std::string processName);
    ~ProcessExitLog() override;

    /// Opens this process's record and installs the handlers for fatal signals and uncaught
    /// exceptions. Only one log may be started in a process.
    void Start();
    /// A normal end: the record says the game quit by itself.
    void RecordNormalExit();
    /// An end by an exception that the game caught only to stop.
    void RecordCrash(const std::string& description);
    /// Keeps the record's memory figure current (call now and then; cheap).
    void UpdateMemory();

    int ApiLevel() const override { return 34; }
    std::string PackageName() const override { return processName_; }
    std::vector<ProcessExit> HistoricalProcessExitReasons(int max) const override;

private:
    void Write(int reason, const std::string& description);
    std::string folder_;
    std::string processName_;
    std::string path_;
    std::int64_t started_ = 0;
    int fd_ = -1;
};

/// Resident memory of this process in KB, or 0.
std::int64_t ResidentKb();

}  // namespace services
