/*
 * Fits an orthographic camera to a size in world units and derives from it the view's edges, which
 * other objects can be anchored to. The fit registers itself in one shared slot when it wakes, and
 * anchors poll that slot until it is filled. The two ratio components write a size or an offset
 * into the fit on their own object and then recompute it, while the scaler works from the screen
 * size alone.
 */
#include "framework/widgets/camera_fit.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/widgets/aspect_ratio.h"

namespace {
engine::Ref<CameraFit>& FitInstance() {
    static engine::Ref<CameraFit> instance;
    return instance;
}
}  // namespace

void CameraFit::Describe(engine::Fields<CameraFit>& f) {
    f.Optional("wireColor", &CameraFit::wireColor);
    f.Optional("UnitsSize", &CameraFit::UnitsSize);
    f.Optional("constraint", &CameraFit::constraint);
    f.Optional("computeOnAwake", &CameraFit::computeOnAwake);
    f.Optional("offsetUnit", &CameraFit::offsetUnit);
}

CameraFit* CameraFit::Instance() { return FitInstance().TryGet(); }

void CameraFit::Awake() {
    camera = GetComponent<engine::Camera>();
    FitInstance() = engine::Ref<CameraFit>(this);
    // ResetCamera returns to the size and position held at this moment, so a UnitsSize written
    // before this Awake becomes the starting one.
    startSzie = UnitsSize;
    startPos = GetObject().Position();
    if (computeOnAwake) ComputeResolution();
}

void CameraFit::OnDestroy() {
    // A fit that has been replaced by a later one must not clear the newer registration.
    if (Instance() == this) FitInstance().Reset();
}

// With aspect 0.5625, Portrait and 19.2 units give a half height of 9.6 and a width of 10.8;
// Landscape and 10.8 units are divided by the aspect and give the same view. Without a camera the
// points are still computed, for 9:16.
void CameraFit::ComputeResolution() {
    float aspect = camera ? camera->Aspect() : 9.0f / 16.0f;
    float size = UnitsSize + offsetUnit;
    if (constraint == Constraint::Landscape) size = size / aspect;  // the size is the visible width
    float orthographic = size / 2;
    if (camera) {
        camera->fixedSize = true;
        camera->orthographicSize = orthographic;
    }
    _height = 2 * orthographic;
    _width = _height * aspect;
    // The points are a snapshot around the current position with z at 0; moving the object leaves
    // them stale until the next call.
    engine::Vec3 p = GetObject().Position();
    float w = _width / 2, h = _height / 2;
    _bl = {p.x - w, p.y - h, 0};
    _bc = {p.x, p.y - h, 0};
    _br = {p.x + w, p.y - h, 0};
    _ml = {p.x - w, p.y, 0};
    _mc = {p.x, p.y, 0};
    _mr = {p.x + w, p.y, 0};
    _tl = {p.x - w, p.y + h, 0};
    _tc = {p.x, p.y + h, 0};
    _tr = {p.x + w, p.y + h, 0};
}

void CameraFit::ResetCamera() {
    UnitsSize = startSzie;
    // The position goes back before the recompute, since the anchor points are built around it.
    GetObject().SetPosition(startPos);
    ComputeResolution();
}

void CameraAnchor::Describe(engine::Fields<CameraAnchor>& f) {
    f.Optional("anchorType", &CameraAnchor::anchorType);
    f.Optional("anchorOffset", &CameraAnchor::anchorOffset);
}

void CameraAnchor::Start() { StartRoutine(WaitForFit()); }

engine::Routine CameraAnchor::WaitForFit() {
    int frames = 0;
    // When a fit is already registered the loop never yields, and no message is logged.
    while (!CameraFit::Instance()) {
        ++frames;
        co_yield engine::wait::EndOfFrame();
    }
    if (frames > 0)
        engine::Log::Info(
            fmt::format("CameraAnchor found CameraFit instance after waiting {} frame(s). You might want "
                        "to check that CameraFit has an earlie execution order.",
                        frames));
    UpdateAnchor();
}

void CameraAnchor::UpdateAnchor() {
    CameraFit* fit = CameraFit::Instance();
    if (!fit) return;
    // The order must match AnchorType, whose value is the index: TopLeft is 6 and picks the
    // seventh entry.
    const engine::Vec3 points[] = {fit->BottomLeft(), fit->BottomCenter(), fit->BottomRight(),
                                   fit->MiddleLeft(), fit->MiddleCenter(), fit->MiddleRight(),
                                   fit->TopLeft(),    fit->TopCenter(),    fit->TopRight()};
    SetAnchor(points[static_cast<int>(anchorType)]);
}

void CameraAnchor::SetAnchor(engine::Vec3 point) {
    // The fit's points have z 0, so for them the object's depth comes entirely from anchorOffset.
    engine::Vec3 next = point + anchorOffset;
    if (next != GetObject().Position()) GetObject().SetPosition(next);
}

namespace Game {

void CameraUnitAspectRatio::Describe(engine::Fields<CameraUnitAspectRatio>& f) {
    f.Optional("sizeDefault", &CameraUnitAspectRatio::sizeDefault);
    f.Optional("size21_9", &CameraUnitAspectRatio::size21_9);
    f.Optional("size20_9", &CameraUnitAspectRatio::size20_9);
    f.Optional("size18_9", &CameraUnitAspectRatio::size18_9);
    f.Optional("size16_9", &CameraUnitAspectRatio::size16_9);
    f.Optional("size4_3", &CameraUnitAspectRatio::size4_3);
}

// Buckets without a field of their own, (18, 39) and (2, 3), take sizeDefault, as does (0, 0) for
// a screen narrower than 0.42.
void CameraUnitAspectRatio::Awake() {
    engine::Vec2 screen = AspectRatio::ScreenSize();
    AspectRatio::Pair bucket;
    AspectRatio::GetAspectRatio(screen.x, screen.y, bucket);
    auto* fit = GetComponent<CameraFit>();
    if (!fit) throw engine::MissingReference("CameraUnitAspectRatio needs a CameraFit on its object");
    if (bucket == AspectRatio::Pair{3, 4})
        fit->UnitsSize = size4_3;
    else if (bucket == AspectRatio::Pair{9, 21})
        fit->UnitsSize = size21_9;
    else if (bucket == AspectRatio::Pair{9, 20})
        fit->UnitsSize = size20_9;
    else if (bucket == AspectRatio::Pair{9, 18})
        fit->UnitsSize = size18_9;
    else if (bucket == AspectRatio::Pair{9, 16})
        fit->UnitsSize = size16_9;
    else
        fit->UnitsSize = sizeDefault;
    // The fit may already have computed itself in its own Awake, so the new size needs another
    // pass to take effect.
    fit->ComputeResolution();
}

void CameraRatioOffset::Describe(engine::Fields<CameraRatioOffset>& f) {
    f.Optional("offset18_9", &CameraRatioOffset::offset18_9);
    f.Optional("offset16_9", &CameraRatioOffset::offset16_9);
    f.Optional("offset4_3", &CameraRatioOffset::offset4_3);
}

void CameraRatioOffset::Awake() {
    engine::Vec2 screen = AspectRatio::ScreenSize();
    auto ratio = AspectRatio::GetAspectRatio(screen.x, screen.y);
    auto* fit = GetComponent<CameraFit>();
    if (!fit) throw engine::MissingReference("CameraRatioOffset needs a CameraFit on its object");
    // These are exact ratios, not buckets. 4:3 counts in either orientation; 2400x1080 reduces to
    // (20, 9), about 2.22, and takes the second branch.
    if (ratio == AspectRatio::Pair{4, 3} || ratio == AspectRatio::Pair{3, 4})
        fit->offsetUnit = offset4_3;
    else if (ratio.second != 0 && static_cast<float>(ratio.first) / static_cast<float>(ratio.second) > 2)
        fit->offsetUnit = offset18_9;
    else if (ratio == AspectRatio::Pair{16, 9})
        fit->offsetUnit = offset16_9;
    else
        fit->offsetUnit = 0;
    fit->ComputeResolution();
}

}  // namespace Game

void ScreenSizeScaler::Describe(engine::Fields<ScreenSizeScaler>& f) {
    f.Optional("initialScale", &ScreenSizeScaler::initialScale);
    f.Optional("sizeDefault", &ScreenSizeScaler::sizeDefault);
    f.Optional("size21_9", &ScreenSizeScaler::size21_9);
    f.Optional("size16_9", &ScreenSizeScaler::size16_9);
    f.Optional("size4_3", &ScreenSizeScaler::size4_3);
}

// q is height over width: 1920/1080 is 1.78 and takes size16_9, 2400/1080 is 2.22 and takes
// size21_9. Values from 1.35 up to 1.75, and those above 2.35, get sizeDefault.
float ScreenSizeScaler::FactorFor(float q) const {
    if (q < 1.35f) return size4_3;
    if (q >= 2.0f && q <= 2.35f) return size21_9;
    if (q >= 1.75f && q < 2.0f) return size16_9;
    return sizeDefault;
}

void ScreenSizeScaler::Start() {
    engine::Vec2 screen = AspectRatio::ScreenSize();
    // Starts from the initialScale field, not the object's current scale, which is overwritten.
    GetObject().SetLocalScale(initialScale * FactorFor(screen.y / screen.x));
}
