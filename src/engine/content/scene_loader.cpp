#include "engine/content/scene_loader.h"

#include "engine/async/scheduler.h"
#include "engine/content/content.h"
#include "engine/content/preload.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string& ActiveName() {
    static std::string name;
    return name;
}

/// Builds the scene asleep under an inactive holder, then wakes its roots where they belong, so
/// nothing sees the file's top node as its root. A top node without components of its own is
/// only the list of roots and goes.
void Place(const TemplateAsset& asset) {
    World& world = World::Current();
    Object& holder = world.Create("(loading)");
    holder.SetActive(false);
    try {
        Object& top = Templates::Instantiate(asset, &holder);
        if (!top.Components().empty()) {
            top.SetParent(nullptr, true);
        } else {
            auto roots = top.Children();
            for (auto& root : roots) root->SetParent(nullptr, true);
        }
    } catch (...) {
        world.DestroyImmediate(&holder);
        throw;
    }
    world.DestroyImmediate(&holder);
}

}  // namespace

struct SceneLoaderAccess {
    static void Fail(SceneLoadOperation& op, std::string message) {
        Log::Error(message);
        op.error_ = std::move(message);
        op.failed_ = true;
        op.done_ = true;
    }
    static Task<> Run(std::shared_ptr<SceneLoadOperation> op) {
        auto handle = Assets::Load<TemplateAsset>(SceneLoader::AddressOf(op->name_));
        try {
            // The template loads on a later frame; show a little motion meanwhile.
            while (!handle.IsDone()) {
                op->progress_ = std::min(0.85f, op->progress_ + 0.3f);
                co_await NextFrame();
            }
            auto asset = handle.Result();
            Assets::Release(handle);
            if (!asset) {
                Fail(*op, "the scene \"" + op->name_ + "\" did not load: " + handle.Error());
                co_return;
            }
            // What its objects would read at once as they wake is read on workers meanwhile.
            std::vector<HeldAsset> held = Preloads::Start(*asset);
            co_await Preloads::Wait(held);
            op->progress_ = 0.9f;
            while (!op->allowSceneActivation) co_await NextFrame();
            World& world = World::Current();
            world.BeginNewScene();
            try {
                Place(*asset);
            } catch (const std::exception& e) {
                Preloads::Release(held);
                Fail(*op, "the scene \"" + op->name_ + "\" failed to build: " + e.what());
                co_return;
            }
            Preloads::Release(held);
            ActiveName() = op->name_;
            op->progress_ = 1;
            op->done_ = true;
            SceneLoader::onSceneLoaded().Invoke(op->name_);
        } catch (const OperationCanceled&) {
            Fail(*op, "the load of the scene \"" + op->name_ + "\" was abandoned");
        }
    }
};

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    if (!HasScene(name)) {
        SceneLoaderAccess::Fail(*op, "there is no scene \"" + name + "\" in the content folder");
        return op;
    }
    SceneLoaderAccess::Run(op).Forget();
    return op;
}

bool SceneLoader::HasScene(const std::string& name) {
    if (name.empty()) return false;
    try {
        return Content::FindFile(AddressOf(name)).has_value();
    } catch (const ContentError&) {
        return false;  // a name that climbs out of the content folder
    }
}

const std::string& SceneLoader::ActiveSceneName() { return ActiveName(); }

Event<const std::string&>& SceneLoader::onSceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

}  // namespace engine
