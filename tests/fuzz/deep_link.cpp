// Deep links as the system hands them over: any text. A link names a level only when, with every
// "trickdoor://" taken out, it reads "open?N" with N a whole number; anything else is ignored.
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
        std::string rest = url;
        const std::string scheme = "trickdoor://";
        for (std::size_t at; (at = rest.find(scheme)) != std::string::npos;) rest.erase(at, scheme.size());
        FUZZ_CHECK(order >= 0);
        FUZZ_CHECK(rest.rfind("open?", 0) == 0);
        FUZZ_CHECK(rest.find(std::to_string(order)) != std::string::npos);
    }
    FUZZ_CHECK(context->ConsumeDeepLinkLevel() == -1);  // taken once
    return 0;
}
