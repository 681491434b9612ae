#pragma once
// The local ad services of a run: the house mediation and second network with their screens,
// the consent platform, the bidding signals, attribution, in-scene ads and the rewards link, all
// keyed by the "ads" settings of content/settings.json. The driver's `network` and `ads`
// commands reach them.

#include <memory>
#include <string>

namespace Games {
struct AdServices;
}
namespace services {
class IAttributionService;
}

namespace app {

/// `attribution` is the run's attribution service: the ads report their revenue and funnel to it.
std::shared_ptr<Games::AdServices> MakeLocalAdServices(const std::string& contentDir,
                                                       std::shared_ptr<services::IAttributionService> attribution);

}  // namespace app
