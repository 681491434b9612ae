/*
 * Checks how rig files are read and how a skeleton built from one behaves. Damaged texts must fail
 * with a message that leads to the right line, and the rigs in the content folder must load with
 * the animations, pictures and skins that figures rely on. The remaining tests pose a small arm
 * parsed from text, following its bones from local values to world transforms and its slots
 * through the layers of skins.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/rig_loader.h"

using namespace engine;

namespace {

// A small arm: shoulder at the root, an upper arm pointing right, a forearm on its end.
constexpr const char* kArm = R"(
rig: arm
bones:
  - {name: root}
  - {name: upper, parent: root, x: 100, y: 0}
  - {name: fore, parent: upper, x: 200, y: 0, rotate: 90}
slots:
  - {name: upper, bone: upper, attachment: bar}
  - {name: eyes, bone: fore}
attachments:
  bar: {file: bar.svg, size: [200, 40], pivot: [0, 20]}
  open: {file: open.svg, size: [10, 10]}
  shut: {file: shut.svg, size: [10, 10]}
skins:
  default: {eyes: open}
  sleepy: {eyes: shut}
  hidden: {upper: ~}
  both: [sleepy, hidden]
events:
  tick: {int: 7}
mix:
  default: 0.2
  swing>wave: 0.5
animations:
  swing:
    ease: linear
    bones:
      upper:
        rotate: [[0, 0], [1, 90]]
    slots:
      eyes:
        attachment: [[0.25, shut], [0.5, open]]
    events: [[0, tick], [0.5, tick, {int: 9}], [1, tick]]
  wave:
    duration: 2
    ease: linear
    bones:
      upper:
        rotate: [[0, -90], [2, -90]]
)";

// Parses the text anew on each call, so tests share no rig data.
std::shared_ptr<SkeletonData> Arm() { return ParseRig(kArm, "rigs/arm.yaml"); }

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

}  // namespace

TEST(Rig, DamagedRigsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"bones:\n  - {name: root}\n  - {name: a, parent: nope}\nslots: []\n", 3, "parent \"nope\""},
        {"bones:\n  - {name: root}\n  - {name: b}\nslots: []\n", 3, "needs a parent"},
        {"bones:\n  - {name: root}\nslots:\n  - {name: s, bone: ghost}\n", 4, "no bone \"ghost\""},
        {"bones:\n  - {name: root}\nslots:\n  - {name: s, bone: root, attachment: hat}\n", 4, "no attachment \"hat\""},
        {"bones:\n  - {name: root}\nslots: []\nanimations:\n  a:\n    bones:\n      root:\n        rotate: [[1, 0], "
         "[0.5, 3]]\n",
         8, "in order of time"},
        {"bones:\n  - {name: root}\nslots: []\nanimations:\n  a:\n    bones:\n      root:\n        spin: []\n", 8,
         "unknown key \"spin\""},
        {"bones:\n  - {name: root}\nslots: []\nanimations:\n  a:\n    events: [[0, boom]]\n", 6, "no event \"boom\""},
        {"bones:\n  - {name: root}\nslots: []\nanimations:\n  a:\n    ease: wobbly\n", 6, "no easing"},
        {"bones:\n  - {name: root}\nslots: []\nskins:\n  kid: [nobody]\n", 5, "no skin \"nobody\""},
        {"bones:\n  - {name: root}\nslots: []\nmix:\n  idle>walk: 0.2\n", 5, "no animation \"idle\""},
        {"bones:\n  - {name: root\nslots: []\n", 3, "bad YAML"},
    };
    for (const Case& c : cases) {
        try {
            ParseRig(c.text, "rigs/bad.yaml");
            // Reached only if the parser threw nothing, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("rigs/bad.yaml:" + std::to_string(c.line) + ":"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

// Only the people rig is asked for a walk. A skin must fill the head and torso, whether by its own
// entries or by fallback.
TEST(Rig, EveryCastRigLoadsWithItsAnimations) {
    Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
    for (const char* name : {"people", "cat", "dog", "bird", "host"}) {
        SCOPED_TRACE(name);
        auto rig = AssetKind<SkeletonData>::Load(std::string("rigs/") + name);
        for (const char* anim : {"idle", "blink", "worry", "surprise", "cheer"})
            EXPECT_TRUE(rig->FindAnimation(anim)) << anim;
        for (const auto& file : rig->Files()) EXPECT_TRUE(Content::Exists(file)) << file;
    }
    auto people = AssetKind<SkeletonData>::Load("rigs/people");
    EXPECT_TRUE(people->FindAnimation("walk"));
    for (const char* skin : {"kid", "girl", "boy", "mum", "dad", "grandma", "grandpa"}) {
        Skeleton s(people);
        s.SetSkin(skin);
        EXPECT_TRUE(s.FindSlot("head")->Attachment()) << skin;
        EXPECT_TRUE(s.FindSlot("torso")->Attachment()) << skin;
        EXPECT_EQ(s.FindSlot("eyes")->Attachment()->name, "eyes_open") << skin;  // from the default skin
    }
}

// World values are read only after UpdateWorldTransform, which has to run again after each change
// to a bone or to the skeleton's scale.
TEST(Skeleton, BoneWorldTransformsFollowTheirParents) {
    Skeleton s(Arm());
    s.UpdateWorldTransform();
    // Pixels y down, clockwise in the file: units y up, counter-clockwise here.
    Bone& fore = *s.FindBone("fore");
    // The upper arm sits at 100 pixels, 1 unit, and the forearm 200 pixels further on, so it is at
    // x 3. Its 90 degrees in the file become -90, which makes its own x axis point down.
    ExpectNear({fore.worldX, fore.worldY}, {3, 0});
    EXPECT_NEAR(fore.WorldRotation(), -90, 1e-3f);
    ExpectNear(fore.LocalToWorld({1, 0}), {3, -1});

    s.FindBone("upper")->rotation = 90;
    s.FindBone("upper")->scaleX = 2;
    s.UpdateWorldTransform();
    // The forearm's offset of 2 units is stretched to 4 by the parent's scale and turned to point
    // up, then added to the upper arm's place: (1, 0) + (0, 4).
    ExpectNear({fore.worldX, fore.worldY}, {1, 4});
    ExpectNear(fore.WorldToLocal(fore.LocalToWorld({0.3f, -0.2f})), {0.3f, -0.2f});

    s.scaleX = -1;  // facing the other way
    s.UpdateWorldTransform();
    ExpectNear({fore.worldX, fore.worldY}, {-1, 4});
}

// A slot's attachment is looked up in the current skin, then in the default skin, then in the
// slot's own setting. An entry set to null in a skin is an answer in itself: it hides the slot and
// stops the fallback.
TEST(Skeleton, SkinsCombineAndFallBack) {
    auto rig = Arm();
    Skeleton s(rig);
    EXPECT_EQ(s.FindSlot("eyes")->Attachment()->name, "open");  // default skin
    EXPECT_EQ(s.FindSlot("upper")->Attachment()->name, "bar");  // the slot's own
    s.SetSkin("both");
    EXPECT_EQ(s.FindSlot("eyes")->Attachment()->name, "shut");
    EXPECT_EQ(s.FindSlot("upper")->Attachment(), nullptr);

    auto mix = std::make_shared<Skin>("Mix");
    mix->AddSkin(*rig->FindSkin("sleepy"));
    mix->AddSkin(*rig->FindSkin("hidden"));
    // Taking out the sleepy eyes leaves one entry, the null for the upper arm, so the eyes fall
    // back to the default skin's while the upper arm stays hidden.
    mix->RemoveAttachment(rig->FindSlot("eyes")->index, "shut");
    EXPECT_EQ(mix->Entries().size(), 1u);
    s.SetSkin(mix);
    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.FindSlot("eyes")->Attachment()->name, "open");
    EXPECT_EQ(s.FindSlot("upper")->Attachment(), nullptr);
    EXPECT_THROW(s.SetSkin("nobody"), ContentError);
}
