// Every kind of hint drawn by the real renderer on one stage, with the hint kit's art, as the
// player sees it. Each picture must differ plainly from the same stage without the hint. With
// TRICKDOOR_SHOT_DIR set, the pictures are kept there to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/headless_host.h"
#include "engine/render/renderer.h"
#include "level/bridges/dialog_fixture.h"
#include "level/doubles.h"
#include "level/hints/hint.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

struct Kind {
    const char* hint;             // the hint's object on the stage
    int frames;                   // how long it runs before the picture
    int minChanged;               // pixels (of 540 x 960) that must differ from the stage alone
    const char* shown = nullptr;  // a marker the level's own script shows before the hint runs
    bool endsAtOnce = false;
};

class HintKindsTest : public LevelTest, public ::testing::WithParamInterface<Kind> {
protected:
    HintKindsTest() {
        HostOptions o;
        o.width = 540;
        o.height = 960;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
        services.texts["hint_cake"] = "Drag the cake onto the plate";
    }
    ~HintKindsTest() override {
        if (stage_) World().DestroyImmediate(stage_);
        host_.reset();
    }
    std::vector<std::uint32_t> Picture(int frames) {
        for (int i = 0; i < frames; ++i) host_->Frame();
        host_->GetRenderer().Render();
        return host_->GetRenderer().ReadPixels();
    }
    void Save(const std::string& name) {
        const char* dir = std::getenv("TRICKDOOR_SHOT_DIR");
        std::string path = (dir ? std::string(dir) : ::testing::TempDir()) + "/" + name + ".png";
        EXPECT_EQ(host_->Screenshot(path), "");
    }
    Object& Stage() {
        stage_ = &Templates::InstantiateNow("level-tests/bridges/hint_kinds");
        return *stage_;
    }
    void Clear() {
        World().DestroyImmediate(stage_);
        stage_ = nullptr;
    }

    RecordingServices services;
    HintDialogs dialogs{World()};
    std::unique_ptr<HeadlessHost> host_;
    Object* stage_ = nullptr;
};

TEST_P(HintKindsTest, TheHintIsDrawnOnTheStage) {
    const Kind kind = GetParam();
    Stage();
    const std::vector<std::uint32_t> alone = Picture(kind.frames);
    Clear();

    Object& stage = Stage();
    auto* hint = stage.Find(kind.hint)->GetComponent<VisualFlow::BaseHint>();
    ASSERT_NE(hint, nullptr);
    if (kind.shown) stage.Find(kind.shown)->SetActive(true);
    Task<> run = hint->Execute({});
    const std::vector<std::uint32_t> shown = Picture(kind.frames);
    Save(std::string("hint_") + kind.hint);
    ASSERT_EQ(alone.size(), shown.size());
    int changed = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) changed += alone[i] != shown[i];
    EXPECT_GE(changed, kind.minChanged) << kind.hint;
    // The text hint only raises its dialog and the fades of several pictures only start them; the
    // others last while their action is open.
    EXPECT_EQ(run.IsDone(), kind.endsAtOnce) << kind.hint;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HintKindsTest,
                         ::testing::Values(Kind{"Text", 40, 40000, nullptr, true}, Kind{"Drag", 100, 1500},
                                           Kind{"Wipe", 50, 1500, "WipeHand"}, Kind{"Tap", 30, 1500},
                                           Kind{"Scan", 30, 1500}, Kind{"Fade", 30, 1500}, Kind{"Walk", 40, 800},
                                           Kind{"Press", 114, 1500}, Kind{"Places", 100, 1500}, Kind{"Swap", 100, 1500},
                                           Kind{"Many", 30, 1500, nullptr, true},
                                           Kind{"Halos", 30, 1500, nullptr, true}, Kind{"Scripted", 30, 1500},
                                           Kind{"Show", 40, 1500}, Kind{"Trail", 50, 800}),
                         [](const auto& info) { return std::string(info.param.hint); });

}  // namespace
