/*
 * Readies the process for each level test and builds object trees from text. A probe waits its
 * frames, then writes one mark to the shared trail, which tests read back as text. The trail is
 * static, so the fixture's constructor empties it before each test.
 */
#include "level/level_fixture.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/register_components.h"
#include "level/doubles.h"

namespace level_test {

std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

std::string TrailText() {
    std::string out;
    for (auto& t : Trail()) out += (out.empty() ? "" : ",") + t;
    return out;
}

engine::Task<> Probe::OnExecuting(engine::CancellationToken token) {
    ++runs;
    const std::string name = Name();
    try {
        // A default token is never cancelled, so a stubborn probe with -1 frames does not end.
        auto use = stubborn ? engine::CancellationToken() : token;
        if (frames < 0)
            co_await engine::WaitUntil([] { return false; }, use);
        else
            for (int i = 0; i < frames; ++i) co_await engine::NextFrame(use);
    } catch (const engine::OperationCanceled&) {
        Trail().push_back(name + "~");
        // Rethrown so that the task ends as cancelled and the "+" mark below is not reached.
        throw;
    }
    if (fail) {
        Trail().push_back(name + "!");
        throw std::runtime_error("probe " + name + " failed");
    }
    Trail().push_back(name + "+");
}

bool Flag::Check() {
    if (broken) throw std::runtime_error("broken condition");
    return value;
}

LevelTest::LevelTest() {
    // Component registration is process-wide, so the static runs it for the first fixture only.
    static bool registered = [] {
        engine_layer::RegisterComponents();
        level_layer::RegisterComponents();
        engine::ComponentRegistry::Register<Probe>();
        engine::ComponentRegistry::Register<Flag>();
        RegisterDoubles();
        return true;
    }();
    (void)registered;
    engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
    Trail().clear();
    engine::Fingers::Attach();
}

engine::Object& LevelTest::Build(const std::string& yaml, const std::string& name) {
    return engine::Templates::InstantiateText(yaml, "level-tests/" + name + ".yaml");
}

}  // namespace level_test
