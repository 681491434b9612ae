#include "level/register_components.h"

#include "engine/scene/component.h"
#include "level/flow/control_flow.h"
#include "level/flow/timeline.h"

namespace level_layer {
namespace {

void RegisterFlow() {
    using namespace VisualFlow;
    using namespace Modules::VisualFlow::ControlFlow::Scripts;
    engine::ComponentRegistry::Register<Timeline>();
    engine::ComponentRegistry::Register<TimelineReset>();
    engine::ComponentRegistry::Register<Sequence>();
    engine::ComponentRegistry::Register<Parallel>();
    engine::ComponentRegistry::Register<WaitAny>();
    engine::ComponentRegistry::Register<Wait>();
    engine::ComponentRegistry::Register<WaitDelete>();
    engine::ComponentRegistry::Register<WaitMs>();
    engine::ComponentRegistry::Register<ExecuteAction>();
    engine::ComponentRegistry::Register<CheckActionComplete>();
    engine::ComponentRegistry::Register<CompleteAction>();
    engine::ComponentRegistry::Register<Loop>();
    engine::ComponentRegistry::Register<WaitCondition>();
    engine::ComponentRegistry::Register<WaitAllCondition>();
    engine::ComponentRegistry::Register<WaitAnyCondition>();
}

}  // namespace

void RegisterComponents() { RegisterFlow(); }
}  // namespace level_layer
