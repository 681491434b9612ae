// The UI through the real renderer, on SDL's offscreen driver: a screen of the kits drawn on the
// GPU path and kept as a PNG (in $TRICKDOOR_SHOTS, or the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/content/template.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class GpuScreenshotTest : public UiTest {
protected:
    GpuScreenshotTest() {
        HostOptions o;
        o.width = 540;
        o.height = 960;
        o.seed = 1;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
        World().Create("Camera").AddComponent<Camera>();
    }
    ~GpuScreenshotTest() override {
        World().DestroyImmediate(World().FindRoot("Camera"));
        host_.reset();
    }
    std::unique_ptr<HeadlessHost> host_;
};

const char* kScreen = R"(
name: Screen
components: {Canvas: {sortingOrder: 10}, GraphicRaycaster: {}}
children:
  - name: Title
    RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -120], sizeDelta: [-100, 160]}
    Label: {text: "Trickdoor <sprite name=\"star\">", fontSize: 110, outlineWidth: 10, outlineColor: "#2E2440", color: "#FFD24D"}
  - {name: Play, use: ui/button, text: Play, size: [560, 200], RectTransform: {anchoredPosition: [0, 100]}}
  - name: Settings
    use: ui/icon_button
    RectTransform: {anchoredPosition: [0, -200]}
)";

TEST_F(GpuScreenshotTest, TheRendererDrawsTheKits) {
    Object& screen = Templates::InstantiateText(kScreen, "screens/gpu.yaml");
    // The headless host draws only when asked: the first picture asks for the UI's pictures,
    // which are ready a frame later.
    host_->Frame();
    host_->Screenshot((std::filesystem::temp_directory_path() / "trickdoor-gpu-first.png").string());
    for (int i = 0; i < 2; ++i) host_->Frame();
    const char* dir = std::getenv("TRICKDOOR_SHOTS");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ui-shots";
    std::filesystem::create_directories(p);
    EXPECT_EQ(host_->Screenshot((p / "gpu_kits.png").string()), "");
    auto pixels = host_->GetRenderer().ReadPixels();
    ASSERT_EQ(pixels.size(), 540u * 960u);
    // The play button's face, a little above its centre (rows run top to bottom).
    Rect face = screen.Find("Play")->GetComponent<RectTransform>()->ScreenRect();
    int x = static_cast<int>(face.Center().x) + 120, y = 960 - static_cast<int>(face.Center().y + 20);
    std::uint8_t rgba[4];
    std::memcpy(rgba, &pixels[static_cast<std::size_t>(y) * 540 + x], 4);
    EXPECT_NEAR(rgba[0], 0xFF, 12);
    EXPECT_NEAR(rgba[1], 0xD2, 12);
    EXPECT_NEAR(rgba[2], 0x4D, 12);
}

}  // namespace
