// Draws screens with the software list and keeps them as PNGs (in $TRICKDOOR_SHOTS, or the
// temporary folder) to look at, checking a few pixels of each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/recycling_scroll_view.h"
#include "engine/ui/support/soft_draw_list.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::DrawCanvases;
using testing_support::SoftDrawList;
using testing_support::UiTest;

namespace {

// Builds the path for a picture and makes its folder on the way. A folder that already exists is
// left as it is; one that cannot be made throws and fails the test.
std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("TRICKDOOR_SHOTS");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ui-shots";
    std::filesystem::create_directories(p);
    return (p / name).string();
}

// Compares red, green and blue separately and ignores alpha. The default tolerance is about 15
// steps of 255, which leaves room for filtering and blending.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

class ScreenshotTest : public UiTest {
protected:
    // Half the 1080 x 1920 reference on both sides, so one canvas unit is half a pixel in the
    // tests below.
    ScreenshotTest() { Canvas::SetScreenSize(540, 960); }
    // Draws twice and keeps the second picture; the first draw only makes the pictures load. The
    // frames stepped in between also settle the layout, so rectangles read after a call match the
    // shot. A failed save marks the test as failed but still returns the pixels for the checks
    // that follow.
    SoftDrawList Shoot(const std::string& name) {
        // Pictures are asked for when first drawn and rasterise on a job that finishes a frame later.
        SoftDrawList first(540, 960);
        DrawCanvases(first);
        Step(2);
        SoftDrawList list(540, 960);
        DrawCanvases(list);
        EXPECT_TRUE(list.SavePng(ShotPath(name)));
        return list;
    }
};

// The in-level screen's furniture, written as a template the way screens are.
const char* kLevelScreen = R"(
name: LevelScreen
components:
  Canvas: {sortingOrder: 10}
  GraphicRaycaster: {}
children:
  - name: Settings
    use: ui/icon_button
    RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [50, -58], sizeDelta: [128, 142]}
  - name: LevelPlate
    RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -72], sizeDelta: [360, 104]}
    Image: {sprite: ui/plate.svg, type: Sliced, border: [52, 52, 52, 52], color: "#2E2440"}
    children:
      - name: Text
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
        Label: {text: Level 1, fontSize: 58, color: "#FFFFFF", raycastTarget: false}
  - name: Task
    RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -250], sizeDelta: [840, 150]}
    Image: {sprite: ui/body.svg, type: Sliced, border: [52, 52, 52, 52]}
    children:
      - name: Tail
        RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 1], anchoredPosition: [0, 6], sizeDelta: [80, 40]}
        Image: {sprite: ui/bubble_tail.svg, raycastTarget: false}
      - name: Text
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-60, -30]}
        Label: {text: Cheer up the flower, fontSize: 64, autoSize: true, minSize: 30, maxSize: 64}
  - name: Card
    RectTransform: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, -5], sizeDelta: [980, 1020]}
    Image: {sprite: ui/body.svg, type: Sliced, border: [52, 52, 52, 52], color: "#BFE8F7"}
  - name: Hint
    use: ui/button
    text: Hint
    RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [-205, 285]}
  - name: Skip
    use: ui/button
    text: Skip
    face: "#7CC96B"
    lip: "#3F8F4D"
    RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [205, 285]}
  - name: Coins
    RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-40, -80], sizeDelta: [240, 80]}
    Label: {text: "250 <sprite name=\"coin\">", fontSize: 56, alignment: MiddleRight, outlineWidth: 6, color: "#FFD24D"}
)";

TEST_F(ScreenshotTest, TheLevelScreenLooksLikeTheDesign) {
    Object& screen = Templates::InstantiateText(kLevelScreen, "screens/level_screen.yaml");
    auto shot = Shoot("level_screen.png");
    // Hint's face is yellow above its darker lip; the skip face is green; the plate is ink.
    auto* hint = screen.Find("Hint")->GetComponent<RectTransform>();
    // Kept for the pressed shot further down, so that both shots are sampled at the same places.
    Rect r = hint->ScreenRect();
    EXPECT_TRUE(
        Near(shot.At(static_cast<int>(r.Center().x) + 40, static_cast<int>(r.Center().y) + 20), Color::Rgb(0xFFD24D)));
    // The list's y grows upwards, so r.y + 5 is five pixels above the button's lower edge, where
    // the lip shows below the face.
    EXPECT_TRUE(Near(shot.At(static_cast<int>(r.Center().x), static_cast<int>(r.y) + 5), Color::Rgb(0xF2A03D)));
    Rect skip = screen.Find("Skip")->GetComponent<RectTransform>()->ScreenRect();
    // Skip passes its own face colour to the template, while Hint passes none and shows the
    // template's own yellow. The pair checks that the parameter reaches the drawn picture of one
    // button without touching the other.
    EXPECT_TRUE(Near(shot.At(static_cast<int>(skip.Center().x) + 50, static_cast<int>(skip.Center().y) + 20),
                     Color::Rgb(0x7CC96B)));
    Rect plate = screen.Find("LevelPlate")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(
        Near(shot.At(static_cast<int>(plate.x) + 20, static_cast<int>(plate.Center().y)), Color::Rgb(0x2E2440)));

    // Pressed, the hint button's face dips onto its lip and darkens.
    Vec2 c = hint->ScreenRect().Center();
    // The press is held while the next shot is taken and let go at the end of the test with the
    // same pointer number.
    EventSystem::Dispatch({PointerEvent::Type::Down, 1, c});
    auto pressed = Shoot("level_screen_pressed.png");
    Color face = pressed.At(static_cast<int>(r.Center().x) + 40, static_cast<int>(r.Center().y) + 10);
    // The sum is that of the yellow face's channels, 2.12, so the pressed face has to be at least
    // three percent darker, below about 2.06.
    EXPECT_LT(face.r + face.g + face.b, 0.97f * (1 + 0.82f + 0.30f));
    // Four pixels below the upper edge of the unpressed button. The face has moved down from
    // there, so the pixel must differ, and the small tolerance lets even a slight change count.
    EXPECT_FALSE(Near(pressed.At(static_cast<int>(r.Center().x), static_cast<int>(r.y) + r.height - 4),
                      shot.At(static_cast<int>(r.Center().x), static_cast<int>(r.y) + r.height - 4), 0.01f));
    EventSystem::Dispatch({PointerEvent::Type::Up, 1, c});
}

TEST_F(ScreenshotTest, LabelsInEveryLanguage) {
    auto& canvas = MakeCanvas();
    // The texts also serve as the names of their elements. The row loop at the end counts to 11,
    // so it has to change together with this list.
    const char* lines[] = {"Cheer up the flower",        "Hãy làm bông hoa vui lên nhé!", "Égaye la fleur, ça plaît !",
                           "¡Anima a la flor, señor!",   "Muntere die Blume auf – Spaß!", "花を元気にしよう！",
                           "Anime a flor, não desista!", "Rallegra il fiore, perché sì.", "Vrolijk de bloem op, één!",
                           "꽃을 기운 나게 해 주세요!",  "Развесели цветок, ёжик!"};
    float y = 860;  // from the centre
    for (auto* line : lines) {
        // The rows are 140 units high and 150 apart, so neighbours do not overlap and a band of
        // pixels around one row's centre holds that row's letters alone.
        auto& rt = MakeElement(canvas.GetObject(), line, {0, y}, {1000, 140});
        auto& l = rt.GetObject().AddComponent<Label>();
        l.text = line;
        l.fontSize = 64;
        // Lets a long text shrink from 64 to as little as 30 to fit its 1000 units.
        l.autoSize = true;
        l.minSize = 30;
        l.maxSize = 64;
        y -= 150;
    }
    // The last row's centre is at 860 - 10 * 150 = -640 and its lower edge at -710; this label's
    // upper edge is at -730, just below it. It is drawn for the picture and has no pixel check of
    // its own.
    auto& wrapped = MakeElement(canvas.GetObject(), "Wrapped", {0, -830}, {700, 200});
    auto& w = wrapped.GetObject().AddComponent<Label>();
    w.text = "A long line that wraps <color=#F0785A>in colour</color> with a coin <sprite name=\"coin\"> inline";
    w.font = FontWeight::Medium;
    w.fontSize = 44;
    auto shot = Shoot("labels.png");
    // Ink letters appear on each row.
    for (int row = 0; row < 11; ++row) {
        // From units around the centre to pixels from the bottom: row 0 gives (960 + 860) * 0.5 =
        // 910 and row 10 gives 160.
        int py = static_cast<int>((960 + 860 - row * 150) * 0.5f);
        // Looks through the full width, 15 pixels above and below the row's centre, and stops at
        // the first pixel in ink, the colour a label has when none is set.
        bool ink = false;
        for (int px = 0; px < 540 && !ink; ++px)
            for (int dy = -15; dy <= 15 && !ink; ++dy) ink = Near(shot.At(px, py + dy), Color::Rgb(0x2E2440), 0.1f);
        EXPECT_TRUE(ink) << lines[row];
    }
}

// Feeds the list 235 rows made from one template cell. GetCell may hand back a cell that showed
// another row before, so CellAt sets both the text and the colour each time; a property set for
// some rows alone would linger on the others. The template must outlive this source, which keeps
// just a reference to it.
class Rows : public RecyclingDataSource {
public:
    explicit Rows(Object& t) : t_(t) {}
    int CellCount(RecyclingScrollView&) override { return 235; }
    float CellSize(RecyclingScrollView&, int) override { return 150; }
    Object& CellAt(RecyclingScrollView& view, int index) override {
        Object& cell = view.GetCell(t_);
        cell.GetComponentInChildren<Label>()->SetText("Level " + std::to_string(index + 1));
        cell.GetComponent<Image>()->color = index % 2 ? Color::Rgb(0xFFFFFF) : Color::Rgb(0xA5DCC0);
        return cell;
    }

private:
    Object& t_;
};

TEST_F(ScreenshotTest, AScrollListARadialFillAMaskAndTheIris) {
    auto& canvas = MakeCanvas();
    auto& view = MakeImage(canvas.GetObject(), "View", {-230, 300}, {560, 900});
    view.sprite.address = "ui/panel.svg";
    view.type = ImageType::Sliced;
    view.border = Vec4(68);
    view.GetObject().AddComponent<Mask>().shape = MaskShape::RoundedRect;
    view.GetObject().GetComponent<Mask>()->cornerRadius = 56;
    auto& scroll = view.GetObject().AddComponent<ScrollRect>();
    auto& content = MakeElement(view.GetObject(), "Content", {0, 0}, {0, 0});
    scroll.content = Ref<RectTransform>(&content);
    auto& cell = MakeImage(view.GetObject(), "Cell", {0, 0}, {560, 150});
    cell.sprite.address = "ui/body.svg";
    cell.type = ImageType::Sliced;
    cell.border = Vec4(52);
    auto& text = MakeElement(cell.GetObject(), "Text", {0, 0}, {0, 0});
    text.Stretch();
    text.GetObject().AddComponent<Label>().fontSize = 56;
    // The cell is only a pattern for GetCell, so it is hidden or it would be drawn as part of the
    // view.
    cell.GetObject().SetActive(false);
    auto& list = view.GetObject().AddComponent<RecyclingScrollView>();
    list.spacing = 12;
    list.padding = {20, 20};
    // The list is given the address of this object, so it has to stay alive for as long as the
    // list asks for cells, here until the last shot.
    Rows rows(cell.GetObject());
    list.SetDataSource(&rows);
    list.ReloadData(75);

    auto& timer = MakeImage(canvas.GetObject(), "Timer", {300, 500}, {300, 300});
    timer.sprite.address = "ui/circle.svg";
    timer.color = Color::Rgb(0xF0785A);
    timer.type = ImageType::Filled;
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = 2;
    // Seven tenths of a turn is 252 degrees clockwise from the top, so the gap runs from there
    // back to the top, over the upper left.
    timer.fillAmount = 0.7f;

    auto& round = MakeImage(canvas.GetObject(), "Round", {300, 100}, {300, 300});
    round.color = Color::Rgb(0x2E2440);
    // The mask sits on the parent, so it clips the larger reach of the turned square added below
    // it.
    round.GetObject().AddComponent<Mask>().shape = MaskShape::Ellipse;
    auto& inside = MakeImage(round.GetObject(), "Inside", {60, -60}, {300, 300});
    inside.color = Color::Rgb(0xFFD24D);
    inside.GetObject().SetLocalEulerAngles({0, 0, 30});

    auto& iris = MakeElement(canvas.GetObject(), "Iris", {0, 0}, {0, 0});
    auto& soft = iris.GetObject().AddComponent<SoftIris>();
    // The iris closes around the timer, which keeps the timer and its gap in view for the pixel
    // checks while the far corners are already covered.
    soft.focus = Ref<Object>(&timer.GetObject());
    soft.on = true;
    soft.cutoff = 1.4f;

    auto shot = Shoot("widgets.png");
    // The fill covers its first seventy percent clockwise from the top and leaves the rest.
    Vec2 tc = timer.Element()->ScreenRect().Center();
    // This sample is about 63 degrees clockwise from the top, inside the fill. The next one
    // mirrors it at about 297 degrees, inside the gap, so it shows the background. Both are 45
    // pixels from the centre of a disc with a radius of 75.
    EXPECT_TRUE(Near(shot.At(static_cast<int>(tc.x) + 40, static_cast<int>(tc.y) + 20), Color::Rgb(0xF0785A), 0.1f));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(tc.x) - 40, static_cast<int>(tc.y) + 20), Color::Rgb(0xFFF4E0), 0.1f));
    // The round mask cuts the turned square to its circle.
    Vec2 rc = round.Element()->ScreenRect().Center();
    // The sample is 99 pixels from the centre, outside the circle's radius of 75, yet within the
    // turned square. Without the mask it would be yellow.
    Color corner = shot.At(static_cast<int>(rc.x) + 70, static_cast<int>(rc.y) - 70);
    EXPECT_FALSE(Near(corner, Color::Rgb(0xFFD24D), 0.1f));
    // Far from the focus the iris has shut the screen.
    EXPECT_TRUE(Near(shot.At(10, 10), Color::Rgb(0x2E2440), 0.05f));
    // Off, the iris draws nothing.
    soft.on = false;
    auto open = Shoot("widgets_open.png");
    // The pixel that was ink in the first shot now shows the list's own background colour.
    EXPECT_TRUE(Near(open.At(10, 10), Color::Rgb(0xFFF4E0), 0.05f));
    // A row and its gap take 162 units, so the 900 units of view touch six or seven rows; the
    // limit leaves a little room beyond that and stays far from 235.
    EXPECT_LE(list.ActiveCellCount(), 9);
}

const char* kSettingsScreen = R"(
name: Settings
components:
  Canvas: {}
  GraphicRaycaster: {}
children:
  - name: List
    use: ui/scroll_list
    size: [900, 700]
    RectTransform: {anchoredPosition: [0, 420]}
  - name: Music
    use: ui/slider
    value: 0.6
    RectTransform: {anchoredPosition: [0, -100]}
  - name: Vibration
    use: ui/toggle
    text: Vibration
    on: true
    RectTransform: {anchoredPosition: [0, -260]}
  - name: Sounds
    use: ui/toggle
    text: Sounds
    RectTransform: {anchoredPosition: [0, -400]}
  - name: Dialog
    use: ui/dialog
    title: Rate us
    body: "Do you like the game? <sprite name=\"star\"><sprite name=\"star\"><sprite name=\"star\">"
    overrides:
      "Panel/Close": {Button: {onClick: [{target: Dialog, call: Object.SetActive, arg: false}]}}
)";

// Feeds the settings list with 40 rows made from the button kit. The label is found by its path
// inside the button, so the path has to follow the names in that template. As cells are reused,
// the text is written on each request.
class Levels : public RecyclingDataSource {
public:
    explicit Levels(Object& row) : row_(row) {}
    int CellCount(RecyclingScrollView&) override { return 40; }
    float CellSize(RecyclingScrollView&, int) override { return 150; }
    Object& CellAt(RecyclingScrollView& view, int index) override {
        Object& cell = view.GetCell(row_);
        cell.Find("Face/Text")->GetComponent<Label>()->SetText("Level " + std::to_string(index + 1));
        return cell;
    }

private:
    Object& row_;
};

TEST_F(ScreenshotTest, TheKitsBuildFromTheirTemplatesAndWork) {
    Object& screen = Templates::InstantiateText(kSettingsScreen, "screens/settings.yaml");
    // The kit's button becomes the row pattern: it gets the same 150 units of height that CellSize
    // reports, and is hidden so that only the cells made from it show.
    Object& row = Templates::InstantiateNow("ui/button", &screen);
    row.GetComponent<RectTransform>()->sizeDelta = {0, 150};
    row.SetActive(false);
    Levels levels(row);
    auto* list = screen.Find("List")->GetComponent<RecyclingScrollView>();
    // The source must be set before ReloadData, which asks it for the number and sizes of the
    // rows.
    list->SetDataSource(&levels);
    list->ReloadData();
    Shoot("kits.png");
    // The list is 700 units high and its rows 150, so at least four show; the upper limit of eight
    // shows that the other rows of the 40 have no cell.
    EXPECT_GE(list->ActiveCellCount(), 4);
    EXPECT_LE(list->ActiveCellCount(), 8);
    auto* slider = screen.Find("Music")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value, 0.6f);
    auto* vibration = screen.Find("Vibration")->GetComponent<Toggle>();
    auto* sounds = screen.Find("Sounds")->GetComponent<Toggle>();
    // Vibration is switched on in the template text and Sounds says nothing, so this covers both
    // the parameter and its default.
    EXPECT_TRUE(vibration->isOn);
    EXPECT_FALSE(sounds->isOn);
    // The dialog's own canvas lies over the screen: its shade takes a press on the slider.
    Vec2 knob = slider->handleRect->ScreenRect().Center();
    EXPECT_NE(EventSystem::Raycast(knob), nullptr);
    // The hit may be any object inside the dialog; what matters is that the slider below does not
    // get the press.
    EXPECT_TRUE(EventSystem::Raycast(knob)->GetObject().IsChildOf(screen.Find("Dialog")));
    // Its close button hides it (an event list written in the screen's template), and the
    // screen below takes presses again.
    Vec2 close = screen.Find("Dialog/Panel/Close")->GetComponent<RectTransform>()->ScreenRect().Center();
    // Down and up at one point with the same pointer number make a click.
    EventSystem::Dispatch({PointerEvent::Type::Down, 1, close});
    EventSystem::Dispatch({PointerEvent::Type::Up, 1, close});
    EXPECT_FALSE(screen.Find("Dialog")->ActiveSelf());
    Vec2 at = screen.Find("Sounds")->GetComponent<RectTransform>()->ScreenRect().Center();
    EventSystem::Dispatch({PointerEvent::Type::Down, 1, at});
    EventSystem::Dispatch({PointerEvent::Type::Up, 1, at});
    // Sounds was off before, so its being on proves that the press got through to it once the
    // dialog was hidden.
    EXPECT_TRUE(sounds->isOn);
}

}  // namespace
