/*
 * Builds object trees from YAML templates in a temporary content folder and checks the result or
 * the error text. Two small components stand for game code: one is a target for references, the
 * other has one field of each kind a template can fill. The fixture sets the content root, empties
 * the template cache and registers both components before any template is built, since the root,
 * cache and registry are shared by the whole process.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/event_list.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Stage : Component {
    std::vector<std::string>* trail = nullptr;
    void Awake() override { woke = true; }
    bool woke = false;
    static void Describe(Fields<Stage>&) {}
};

struct Timeline2 : Component {
    // Templates use this name, not the C++ one, both as the component's key and in calls such as
    // "Chain.Finish".
    static constexpr const char* kTypeName = "Chain";
    Ref<Stage> start;
    Ref<Object> other;
    std::vector<Ref<Stage>> steps;
    float speed = 1;
    AssetPath picture;
    EventList onDone;
    int finished = 0;
    bool sawStartAwake = false;
    void Finish() { ++finished; }
    // Notes whether the reference was already set at wake time; looking after the build could not
    // show the order.
    void Awake() override { sawStartAwake = static_cast<bool>(start); }
    static void Describe(Fields<Timeline2>& f) {
        f.Required("start", &Timeline2::start);
        f.Optional("other", &Timeline2::other);
        f.Optional("steps", &Timeline2::steps);
        f.Optional("speed", &Timeline2::speed);
        f.Optional("picture", &Timeline2::picture);
        f.Optional("onDone", &Timeline2::onDone);
        // Makes the method callable by name from an event list in a template.
        f.Method("Finish", &Timeline2::Finish);
    }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        root_ = std::filesystem::temp_directory_path() / ("templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "kit");
        Content::SetRoot(root_.string());
        Templates::ClearCache();
        ComponentRegistry::Register<Stage>();
        ComponentRegistry::Register<Timeline2>();
        // The params entry lets whoever uses this template write "speed: 5" and have it land in
        // the speed field of its Chain.
        Write("kit/prop.yaml",
              "name: Prop\nparams: {speed: \"Chain.speed\"}\nChain: {start: Inner}\nchildren:\n  - {name: Inner, "
              "Stage: {}}\n");
        // Uses itself, so building it without a check for cycles would never end.
        Write("kit/loop.yaml", "name: Loop\nchildren:\n  - {use: loop}\n");
        Write("kit/pic.svg", "<svg/>");
    }
    ~TemplateTest() override {
        std::filesystem::remove_all(root_);
        Content::SetRoot("content");
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    // Returns the message of the ContentError that the text raises, or "no error". It also checks
    // that the object count is back where it was, so a build that fails halfway must remove what
    // it had made.
    std::string ErrorOf(const std::string& yaml) {
        std::size_t before = World().ObjectCount();
        try {
            Templates::InstantiateText(yaml, "kit/test.yaml");
        } catch (const ContentError& e) {
            EXPECT_EQ(World().ObjectCount(), before) << "a failed template left objects behind";
            return e.what();
        }
        return "no error";
    }
    std::filesystem::path root_;
};

TEST_F(TemplateTest, BuildsResolvesThenWakes) {
    // "A" is found below Logic, the object that holds the Chain, while "Props/Prop" is a path from
    // the root of the template.
    Object& o = Templates::InstantiateText(R"(
name: Level
children:
  - name: Logic
    Chain: {start: A, other: Props/Prop, steps: [A, Logic/B], speed: 2, picture: pic.svg,
            onDone: [{target: Logic, call: Chain.Finish}]}
    children:
      - {name: A, Stage: {}}
      - {name: B, Stage: {}}
  - name: Props
    children:
      - {use: prop, speed: 5, position: [1, 2]}
)",
                                           "kit/level.yaml");
    auto* chain = o.Find("Logic")->GetComponent<Timeline2>();
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->start.Get(), o.Find("Logic/A")->GetComponent<Stage>());
    EXPECT_EQ(chain->other.Get(), o.Find("Props/Prop"));
    EXPECT_EQ(chain->steps.size(), 2u);
    // The asset path is taken relative to the template's own folder: "pic.svg" in kit/level.yaml
    // becomes "kit/pic.svg".
    EXPECT_EQ(chain->picture.address, "kit/pic.svg");
    EXPECT_TRUE(chain->sawStartAwake);  // references were in place before anything woke
    chain->onDone.Invoke();
    EXPECT_EQ(chain->finished, 1);
    Object* prop = o.Find("Props/Prop");
    EXPECT_FLOAT_EQ(prop->GetComponent<Timeline2>()->speed, 5);
    EXPECT_FLOAT_EQ(prop->LocalPosition().y, 2);
    // "Inner" was written in the used template and resolves inside that copy, not in the level
    // around it.
    EXPECT_EQ(prop->GetComponent<Timeline2>()->start.Get(), prop->Find("Inner")->GetComponent<Stage>());
}

TEST_F(TemplateTest, MalformedTemplatesNameFileAndLineAndLeaveNothing) {
    struct Case {
        const char* yaml;
        // Part of the message, not the whole of it. Lines count from 1, so a bad key on the second
        // line gives "kit/test.yaml:2".
        const char* expected;
    };
    const Case cases[] = {
        {"name: X\nchildren: [\n", "kit/test.yaml:"},
        {"name: X\nNope: {}\n", "kit/test.yaml:2: unknown key \"Nope\""},
        {"name: X\nChain: {start: A, colour: 1}\nchildren: [{name: A, Stage: {}}]\n", "Chain has no field \"colour\""},
        {"name: X\nchildren:\n  - {name: A, Chain: {speed: 2}}\n", "kit/test.yaml:3: Chain needs the field \"start\""},
        {"name: X\nChain: {start: Missing}\n", "kit/test.yaml:2: no object \"Missing\""},
        {"name: X\nChain: {start: X}\n", "\"X\" has no Stage"},
        {"name: X\nchildren: [{use: loop}]\n", "includes itself"},
        {"name: X\nchildren: [{use: ../../etc/passwd}]\n",
         "kit/test.yaml:2: \"kit/../../etc/passwd\" climbs out of the content folder"},
        {"name: X\nchildren: [{use: nothere}]\n", "kit/test.yaml:2: no template \"nothere\""},
        {"name: X\nChain: {start: A, onDone: [{target: A, call: Chain.Nope}]}\nchildren: [{name: A, Stage: {}}]\n",
         "Chain has no operation \"Nope\""},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.yaml).find(c.expected), std::string::npos) << c.yaml << "\n" << ErrorOf(c.yaml);
}

TEST_F(TemplateTest, AsyncInstantiationCompletesOnALaterFrame) {
    auto task = Templates::InstantiateAsync("kit/prop");
    EXPECT_FALSE(task.IsDone());
    // The limit of 100 frames turns a load that never finishes into a failure instead of a hang.
    for (int i = 0; i < 100 && !task.IsDone(); ++i) Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result()->Name(), "Prop");
    EXPECT_EQ(Assets::LoadedCount(typeid(TemplateAsset)), 0u);  // the request was given back
}

}  // namespace
