#pragma once
// A headless engine for tests: frames are stepped by hand at 1/60 s, and log lines are kept.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/jobs.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Jobs::SetDeterministic(true);  // loads finish on the next frame, every run alike
        engine_ = std::make_unique<engine::Engine>();
        logId_ = engine::Log::AddListener([this](const engine::LogEntry& e) { log_.push_back(e); });
    }
    ~EngineTest() override {
        engine::Log::RemoveListener(logId_);
        engine_.reset();
        engine::Broadcaster::CleanupAll();
    }

    engine::World& World() { return engine_->GetWorld(); }
    engine::Engine& Engine() { return *engine_; }
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine_->Step(seconds);
    }
    /// Lines logged at `level` whose text contains `part`.
    int Logged(engine::LogLevel level, const std::string& part = "") const {
        int n = 0;
        for (auto& e : log_)
            if (e.level == level && e.text.find(part) != std::string::npos) ++n;
        return n;
    }

    std::vector<engine::LogEntry> log_;

private:
    std::unique_ptr<engine::Engine> engine_;
    int logId_ = 0;
};

}  // namespace testing_support
