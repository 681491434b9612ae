/*
 * Puts a pool service and a dialog manager into a test world, publishes both through the
 * ServiceLocator, and takes them down with the fixture. The constructor fills the manager's dialog
 * table before initializing it. ContentText reads the text back from the scene rather than from
 * the manager.
 */
#include "level/bridges/dialog_fixture.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "framework/pools/pool_manager.h"
#include "framework/register_components.h"
#include "framework/services/service_locator.h"

namespace level_test {

HintDialogs::HintDialogs(engine::World& world) : world_(world) {
    // The static's initializer runs for the first fixture only, so the components are registered
    // once per process.
    static bool registered = (framework_layer::RegisterComponents(), true);
    (void)registered;
    Qorv::Services::ServiceLocator::Register<Qorv::Pools::IPoolService>(
        std::make_shared<Qorv::Pooling::InternalPoolService>());
    pools_ = &world.Create("Pools");
    pools_->AddComponent<Qorv::Pooling::PoolManager>();
    dialogs_ = &world.Create("Dialogs");
    manager_ = &dialogs_->AddComponent<Qorv::UI::DialogManager>();
    manager_->modalDialogData = {{"NotificationOkDialog", Framework::DialogId::Hint, "framework/dialogs/ok"}};
    manager_->Initialize();
    Qorv::Services::ServiceLocator::Register<Qorv::UI::DialogManager>(manager_);
}

HintDialogs::~HintDialogs() {
    // Both services leave the locator before their objects are destroyed, so it never holds a
    // manager_ that is already gone.
    Qorv::Services::ServiceLocator::RemoveService<Qorv::UI::DialogManager>();
    Qorv::Services::ServiceLocator::RemoveService<Qorv::Pools::IPoolService>();
    world_.DestroyImmediate(dialogs_);
    world_.DestroyImmediate(pools_);
}

std::string HintDialogs::ContentText() const {
    // Each label found overwrites the last, so the final dialog in root and child order wins.
    std::string text;
    for (const auto& root : world_.Roots()) {
        std::vector<Qorv::UI::NotificationOkDialog*> found;
        root->GetComponentsInChildren(found);
        for (auto* dialog : found)
            if (engine::Component* content = dialog->contentText.TryGet())
                if (auto* label = content->GetObject().GetComponent<engine::Label>()) text = label->Text();
    }
    return text;
}

}  // namespace level_test
