#include "services/social_service.h"

#include "engine/scene/engine.h"
#include "services/local/json_lines_file.h"

namespace services {

// The optional sum is added to a copy, so it appears only in the file line. Listeners of onEvent
// get the caller's parameters without "_valueToSum".
void LocalSocialService::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                     const EventParams& params) {
    EventParams all = params;
    if (valueToSum) all.emplace_back("_valueToSum", engine::Data(*valueToSum));
    if (file_) file_->Append(EventLine(name, all));
    onEvent.Invoke(name, params);
}

// The account comes first in the "init" line, followed by the consent values in their given order.
// With no current engine there is no later frame to post to, so `done` runs before this call
// returns; an empty `done` is skipped.
void LocalBiddingSignals::Initialize(const std::string& accountId, const EventParams& consent,
                                     std::function<void(int, std::string)> done) {
    if (file_) {
        EventParams line{{"account", engine::Data(accountId)}};
        line.insert(line.end(), consent.begin(), consent.end());
        file_->Append(EventLine("init", line));
    }
    // Answers on the main thread, a frame later, as the plug-in's own start would.
    if (done && engine::Engine::HasCurrent())
        engine::Engine::Current().Post([done] { done(0, "ok"); });
    else if (done)
        done(0, "ok");
}

void LocalBiddingSignals::PutPublisherSignals(const EventParams& signals) {
    if (file_) file_->Append(EventLine("publisher_signals", signals));
}

}  // namespace services
