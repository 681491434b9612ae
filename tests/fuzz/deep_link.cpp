// Deep links as the system hands them over: any text. A link names a level only when it reads
// "open?N" (after the game's scheme) with N a whole number; anything else is ignored.
#include <memory>
#include <string>

#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "fuzz_support.h"
#include "game/context/game_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    static const std::shared_ptr<Games::GameContext> context = std::make_shared<Games::GameContext>();
    const std::string url = fuzz::Text(data, size);
    context->HandleDeepLink(url);
    const int order = context->ConsumeDeepLinkLevel();
    if (order != -1) {
        FUZZ_CHECK(order >= 0);
        FUZZ_CHECK(url.find("open?") != std::string::npos);
        FUZZ_CHECK(url.find(std::to_string(order)) != std::string::npos);
    }
    FUZZ_CHECK(context->ConsumeDeepLinkLevel() == -1);  // taken once
    return 0;
}
