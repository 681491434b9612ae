#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/async/jobs.h"

using namespace engine;

namespace {

// A burst of finished loads is taken up a few milliseconds a frame, none lost; draining and a deterministic run take
// everything at once.
TEST(JobsTest, FinishingKeepsToAFrameBudgetUnlessDeterministic) {
    std::vector<int> done;
    auto slowFinish = [&](int i) {
        return [&done, i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            done.push_back(i);
        };
    };
    const bool was = Jobs::Deterministic();
    Jobs::SetDeterministic(false);
    for (int i = 0; i < 8; ++i) Jobs::Run([] {}, slowFinish(i));
    while (Jobs::Pending() > 0 && done.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // every worker half is over
        Jobs::Pump();
    }
    EXPECT_GE(done.size(), 1u);
    EXPECT_LE(done.size(), 2u) << "one frame finished the whole burst";
    for (int frames = 0; Jobs::Pending() > 0 && frames < 100; ++frames) Jobs::Pump();
    std::sort(done.begin(), done.end());  // workers finish in any order
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    done.clear();
    for (int i = 0; i < 4; ++i) Jobs::Run([] {}, slowFinish(i));
    Jobs::Drain();
    EXPECT_EQ(done.size(), 4u);

    Jobs::SetDeterministic(true);
    done.clear();
    for (int i = 0; i < 4; ++i) Jobs::Run([] {}, slowFinish(i));
    Jobs::Pump();
    EXPECT_EQ(done.size(), 4u);
    Jobs::SetDeterministic(was);
}

}  // namespace
