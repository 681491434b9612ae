// Templates as a level author may write them: any YAML. A template that cannot be built is an
// error with file and line and leaves no object behind; one that can be built is destroyed
// cleanly.
#include <memory>
#include <string>

#include "app/app.h"
#include "engine/async/jobs.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "fuzz_support.h"

namespace {

engine::Engine& TheEngine() {
    static const std::unique_ptr<engine::Engine> e = [] {
        engine::Log::SetQuiet(true);
        engine::Jobs::SetDeterministic(true);
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        app::RegisterAllComponents();
        return std::make_unique<engine::Engine>();
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = TheEngine();
    engine::World& world = e.GetWorld();
    const std::size_t before = world.Roots().size();
    try {
        engine::Object& made = engine::Templates::InstantiateText(fuzz::Text(data, size), "levels/fuzz/input.yaml");
        world.Destroy(&made);
    } catch (const engine::ContentError& error) {
        if (std::string(error.what()).find("input.yaml") == std::string::npos)
            std::fprintf(stderr, "error without its file: %s\n", error.what());
        FUZZ_CHECK(std::string(error.what()).find("input.yaml") != std::string::npos);
        FUZZ_CHECK(world.Roots().size() == before);  // nothing half built
    }
    e.Step(1.0 / 60);
    FUZZ_CHECK(world.Roots().size() == before);
    return 0;
}
