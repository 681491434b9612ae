#include "engine/async/jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kFinishBudget{4};

struct Job {
    std::function<void()> work;
    std::function<void()> done;
};

struct Pool {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> queue;      // waiting for a worker
    std::vector<Job> finished;  // waiting for the main thread
    std::vector<Job> inline_;   // deterministic: both halves next frame
    std::vector<std::thread> workers;
    bool deterministic = false;
    bool stopping = false;
    int pending = 0;

    void Start() {
        if (!workers.empty()) return;
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < n; ++i) workers.emplace_back([this] { Loop(); });
    }
    void Loop() {
        for (;;) {
            Job job;
            {
                std::unique_lock l(lock);
                wake.wait(l, [this] { return stopping || !queue.empty(); });
                if (stopping && queue.empty()) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            RunWork(job);
            std::lock_guard l(lock);
            finished.push_back(std::move(job));
            wake.notify_all();
        }
    }
    static void RunWork(Job& job) {
        try {
            job.work();
        } catch (...) {
            // A job reports its own faults through `done`; one that throws anyway is a bug.
            Log::Error("a background job failed: " + DescribeException(std::current_exception()));
        }
    }
    ~Pool() {
        {
            std::lock_guard l(lock);
            stopping = true;
        }
        wake.notify_all();
        for (auto& t : workers) t.join();
    }
};

Pool& GetPool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Jobs::Run(std::function<void()> work, std::function<void()> done) {
    Pool& p = GetPool();
    std::lock_guard l(p.lock);
    ++p.pending;
    if (p.deterministic) {
        p.inline_.push_back({std::move(work), std::move(done)});
        return;
    }
    p.Start();
    p.queue.push_back({std::move(work), std::move(done)});
    p.wake.notify_one();
}

void Jobs::SetDeterministic(bool deterministic) { GetPool().deterministic = deterministic; }
bool Jobs::Deterministic() { return GetPool().deterministic; }

namespace {
/// Runs the main-thread halves of finished jobs, within the frame's budget when `budgeted`.
void FinishReady(bool budgeted) {
    Pool& p = GetPool();
    std::vector<Job> ready, inline_;
    {
        std::lock_guard l(p.lock);
        ready.swap(p.finished);
        inline_.swap(p.inline_);
    }
    for (auto& job : inline_) {
        Pool::RunWork(job);
        ready.push_back(std::move(job));
    }
    // Finishing is main-thread work (uploading a picture takes milliseconds): past the budget the
    // rest waits for the next frame, so a burst of finished loads does not hold one frame up.
    // A deterministic run finishes everything, so that it repeats exactly.
    const auto start = std::chrono::steady_clock::now();
    std::size_t finished = 0;
    for (auto& job : ready) {
        if (budgeted && !p.deterministic && finished > 0 && std::chrono::steady_clock::now() - start > kFinishBudget)
            break;
        ++finished;
        {
            std::lock_guard l(p.lock);
            --p.pending;
        }
        if (job.done) job.done();
    }
    if (finished < ready.size()) {
        std::lock_guard l(p.lock);
        p.finished.insert(p.finished.begin(),
                          std::make_move_iterator(ready.begin() + static_cast<std::ptrdiff_t>(finished)),
                          std::make_move_iterator(ready.end()));
    }
}

}  // namespace

void Jobs::Pump() { FinishReady(true); }

int Jobs::Pending() {
    Pool& p = GetPool();
    std::lock_guard l(p.lock);
    return p.pending;
}

void Jobs::Drain() {
    Pool& p = GetPool();
    {
        std::unique_lock l(p.lock);
        p.wake.wait(l, [&] {
            return p.queue.empty() && p.finished.size() + p.inline_.size() >= static_cast<std::size_t>(p.pending);
        });
    }
    FinishReady(false);
}

void Jobs::Shutdown() { Drain(); }

}  // namespace engine
