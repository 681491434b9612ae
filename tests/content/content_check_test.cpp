// The content check over the game's own content, and over a small folder with one planted fault
// of each kind.

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/app.h"
#include "content/content_check.h"
#include "engine/content/content.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

namespace {

class ContentCheckTest : public testing_support::EngineTest {
protected:
    // ContentCheck builds templates with the game's own loader and needs the component types
    // registered by then, so registration happens here, before either test body runs.
    ContentCheckTest() { app::RegisterAllComponents(); }
};

TEST_F(ContentCheckTest, TheGameContentNamesNothingItLacks) {
    // TRICKDOOR_CONTENT_DIR checks another copy of the content folder.
    const char* other = std::getenv("TRICKDOOR_CONTENT_DIR");
    // The check reads whatever folder Content::Root names, so the root is set before the check is
    // built. TRICKDOOR_SOURCE_DIR has to be a string literal, since it is joined to "/content" by
    // literal concatenation.
    engine::Content::SetRoot(other ? other : TRICKDOOR_SOURCE_DIR "/content");
    content_check::ContentCheck check;
    check.Run();
    std::string all;
    // Joined into one text so that a failing run prints the whole list at once, not just the first
    // problem.
    for (auto& p : check.Problems()) all += p + "\n";
    EXPECT_TRUE(check.Problems().empty()) << check.Problems().size() << " problems:\n" << all;
}

TEST_F(ContentCheckTest, EveryPlantedFaultIsFoundWithItsFile) {
    testing_support::ContentDir dir("content-check");
    // Sfx_pop is the one sound declared, which makes Ring's Sfx_ring below a fault and leaves Pop
    // without one.
    dir.Write("sound/sounds.json", R"({"buses": ["SFX"], "sounds": {"Sfx_pop": {}}})");
    dir.Write("data/Localization.json", R"({"sheets": [{"fieldNames": ["Id", "English", "Korean"]}]})");
    dir.Write("data/localization_sheets.json", R"({"Localization": [
        {"Id": "L_001", "English": "Wake the cat", "Korean": ""},
        {"Id": "L_001_hello", "English": "Hello \ue000", "Korean": "안녕"},
        {"Id": "L_001_twice", "English": "Once", "Korean": "한 번"},
        {"Id": "L_001_twice", "English": "Twice", "Korean": "두 번"}]})");
    // The images folder and the attachment's file join to art/cat/body.svg, which is never
    // written, so the rig itself has one fault. With only the skin "default" and the animation
    // "idle" defined, "spotted", "jump" and "dance" below must fail while "idle" passes.
    dir.Write("rigs/cat.yaml", R"(rig: cat
images: art/cat
bones:
  - {name: root}
slots:
  - {name: body, bone: root}
attachments:
  body: {file: body.svg, size: [100, 100], pivot: [50, 50]}
skins:
  default: {body: body}
animations:
  idle:
    bones:
      root:
        rotate: [[0, 0], [1, 5]]
)");
    dir.Write("art/sun.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    dir.Write("levels/L_001/L_001.yaml", R"(name: L_001
children:
  - {name: Sun, SpriteRenderer: {sprite: ../../art/sun.svg}}
  - {name: Cloud, SpriteRenderer: {sprite: cloud.svg}}
  - {name: Moon, SpriteRenderer: {sprite: ../../art/moon.svg}}
  - {name: Cat, SkeletonAnimation: {skeletonData: rigs/cat, skin: default spotted}, SkeletonRig: {}}
  - {name: Jump, PlaySpineAnim: {skeletonAnimation: Cat, animation: jump}}
  - {name: Idle, WaitSpineAnim: {skeletonAnimation: Cat, animation: idle}}
  - {name: Ring, PlayAudioByAudioMaster: {nameMusic: Sfx_ring}}
  - {name: Pop, PlayAudioByAudioMaster: {nameMusic: Sfx_pop}}
  - {name: Say, BubbleChat: {dialogId: L_001_bye}}
  - {name: Sign, Label: {text: "Snow é <sprite name=\"flake\">"}}
  - {name: Bell, Selectable: {onSelect: [{target: Cat, call: SkeletonAnimation.Play, arg: dance}, {target: Cat, call: SkeletonAnimation.Play, arg: idle}]}}
)");
    dir.Write("levels/L_002/L_002.yaml", "name: L_002\n");
    // Sits beside the level's template without being one; the final count proves that it adds no
    // problem.
    dir.Write("levels/L_002/gestures.yaml", "win: []\n");
    dir.Write("ui/broken.yaml", "name: Broken\nFlyingCarpet: {}\n");
    // A button under a canvas without a GraphicRaycaster can't be tapped. The next template is the
    // same apart from having the raycaster, and must stay unreported.
    dir.Write("ui/deaf.yaml", "name: Deaf\nCanvas: {}\nchildren:\n  - {name: Go, RectTransform: {}, Button: {}}\n");
    dir.Write("ui/hears.yaml",
              "name: Hears\nCanvas: {}\nGraphicRaycaster: {}\nchildren:\n  - {name: Go, Button: {}}\n");

    content_check::ContentCheck check;
    check.Run();
    std::string all;
    for (auto& p : check.Problems()) all += p + "\n";

    // Each entry is a piece of a problem line, searched for in the joined text, so the order of
    // reporting doesn't matter and an entry may leave out the start or end of its line.
    const char* expected[] = {
        "levels/L_001/L_001.yaml:4: no file \"cloud.svg\"",
        "levels/L_001/L_001.yaml:5: no file \"../../art/moon.svg\"",
        "rigs/cat.yaml: no picture \"art/cat/body.svg\"",
        "levels/L_001/L_001.yaml: L_001/Cat (SkeletonAnimation).skin: rigs/cat has no skin \"spotted\"",
        "levels/L_001/L_001.yaml: L_001/Jump (PlaySpineAnim).animation: rigs/cat has no animation \"jump\"",
        "levels/L_001/L_001.yaml: L_001/Ring (PlayAudioByAudioMaster).nameMusic: no sound \"Sfx_ring\"",
        "levels/L_001/L_001.yaml: L_001/Say (BubbleChat).dialogId names text id L_001_bye",
        "levels/L_002/L_002.yaml: the level's task line names text id L_002",
        "data/localization_sheets.json: text id L_001 has no Korean text",
        "data/localization_sheets.json: text id L_001_twice appears twice",
        "data/localization_sheets.json: text id L_001_hello in English: no font chain (ExtraBold, Bold, Medium) draws",
        "levels/L_001/L_001.yaml: L_001/Sign (Label).text: no picture \"ui/icons/flake.svg\"",
        "ui/broken.yaml: does not load: ui/broken.yaml:2",
        "ui/deaf.yaml: Deaf (Canvas) has no GraphicRaycaster: Deaf/Go takes no taps",
        "L_001/Bell (Selectable).onSelect (SkeletonAnimation.Play): rigs/cat has no animation \"dance\"",
    };
    for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << "not found: " << e << "\nin:\n" << all;
    // What is there is no problem: the sun, the pop, the idle, the snowman, the task line of L_001.
    for (const char* fine : {"sun.svg", "Sfx_pop", "\"idle\"", "U+00E9", "names text id L_001,", "Hears"})
        EXPECT_EQ(all.find(fine), std::string::npos) << fine << " reported:\n" << all;
    // The searches above would still pass with extra problems in the list. The count rules that
    // out: fifteen entries, so exactly fifteen problems.
    EXPECT_EQ(check.Problems().size(), std::size(expected)) << all;
}

}  // namespace
