#pragma once
// Cameras and objects fitted to the screen's proportions, once, when they wake or on their first
// frame (a later change of window size is followed only by an explicit ComputeResolution).

#include "engine/async/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

/// Sizes its camera so that `UnitsSize` (+ `offsetUnit`) units fit the height (Portrait) or
/// the width (Landscape), and keeps the nine anchor points of the view.
class CameraFit final : public engine::Component {
public:
    enum class Constraint { Landscape = 0, Portrait = 1 };

    engine::Color wireColor{1, 1, 1, 1};
    float UnitsSize = 19.2f;
    Constraint constraint = Constraint::Portrait;
    bool computeOnAwake = true;
    float offsetUnit = 0;

    static void Describe(engine::Fields<CameraFit>& f);
    /// The last CameraFit that woke.
    static CameraFit* Instance();

    void Awake() override;
    void OnDestroy() override;
    void ComputeResolution();
    void ResetCamera();

    float Width() const { return _width; }
    float Height() const { return _height; }
    engine::Vec3 BottomLeft() const { return _bl; }
    engine::Vec3 BottomCenter() const { return _bc; }
    engine::Vec3 BottomRight() const { return _br; }
    engine::Vec3 MiddleLeft() const { return _ml; }
    engine::Vec3 MiddleCenter() const { return _mc; }
    engine::Vec3 MiddleRight() const { return _mr; }
    engine::Vec3 TopLeft() const { return _tl; }
    engine::Vec3 TopCenter() const { return _tc; }
    engine::Vec3 TopRight() const { return _tr; }

private:
    engine::Camera* camera = nullptr;
    float startSzie = 0;
    engine::Vec3 startPos{0};
    float _width = 0, _height = 0;
    engine::Vec3 _bl{0}, _bc{0}, _br{0}, _ml{0}, _mc{0}, _mr{0}, _tl{0}, _tc{0}, _tr{0};
};

template <>
struct engine::EnumNames<CameraFit::Constraint> {
    static constexpr std::pair<const char*, CameraFit::Constraint> entries[] = {
        {"Landscape", CameraFit::Constraint::Landscape}, {"Portrait", CameraFit::Constraint::Portrait}};
};

/// Places its object at one of CameraFit's nine points, plus an offset, once a CameraFit exists.
class CameraAnchor final : public engine::Component {
public:
    enum class AnchorType {
        BottomLeft = 0,
        BottomCenter,
        BottomRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        TopLeft,
        TopCenter,
        TopRight
    };
    AnchorType anchorType = AnchorType::MiddleCenter;
    engine::Vec3 anchorOffset{0};

    static void Describe(engine::Fields<CameraAnchor>& f);
    void Start() override;
    void UpdateAnchor();
    void SetAnchor(engine::Vec3 point);

private:
    engine::Routine WaitForFit();
};

template <>
struct engine::EnumNames<CameraAnchor::AnchorType> {
    using A = CameraAnchor::AnchorType;
    static constexpr std::pair<const char*, A> entries[] = {
        {"BottomLeft", A::BottomLeft}, {"BottomCenter", A::BottomCenter}, {"BottomRight", A::BottomRight},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"TopLeft", A::TopLeft},       {"TopCenter", A::TopCenter},       {"TopRight", A::TopRight}};
};

namespace Game {

/// Chooses CameraFit's UnitsSize by the screen's ratio bucket.
class CameraUnitAspectRatio final : public engine::Component {
public:
    float sizeDefault = 19.2f, size21_9 = 19.2f, size20_9 = 19.2f, size18_9 = 19.2f, size16_9 = 19.2f, size4_3 = 19.2f;
    static void Describe(engine::Fields<CameraUnitAspectRatio>& f);
    void Awake() override;
};

/// Chooses CameraFit's offsetUnit by the screen's exact ratio.
class CameraRatioOffset final : public engine::Component {
public:
    float offset18_9 = 0, offset16_9 = 0, offset4_3 = 0;
    static void Describe(engine::Fields<CameraRatioOffset>& f);
    void Awake() override;
};

}  // namespace Game

/// Scales its object by the screen's height over width, on its first frame.
class ScreenSizeScaler final : public engine::Component {
public:
    engine::Vec3 initialScale{1};
    float sizeDefault = 1, size21_9 = 1, size16_9 = 1, size4_3 = 0.9f;
    static void Describe(engine::Fields<ScreenSizeScaler>& f);
    void Start() override;
    /// The factor for a height-over-width ratio q.
    float FactorFor(float q) const;
};
