#pragma once
// The events an erase (or draw) mechanic raises while the player rubs, which the eraser and pen
// presenters follow to move their graphic under the finger. Points are world points.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/finger.h"

class IBaseDelete {
public:
    virtual ~IBaseDelete() = default;
    /// A stroke began here.
    engine::Event<engine::Vec3> OnStartDelete;
    /// The finger was lifted.
    engine::Event<> OnStopDelete;
    /// The stroke moved; the eraser graphic belongs here.
    engine::Event<engine::Vec3> OnDeleting;

    virtual void FingerDownHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpdateHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpHandler(const engine::Finger& finger) = 0;
};

class IBaseDraw {
public:
    virtual ~IBaseDraw() = default;
    engine::Event<engine::Vec3> OnStartDraw;
    engine::Event<> OnStopDraw;
    engine::Event<engine::Vec3> OnDrawing;

    virtual void FingerDownHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpdateHandler(const engine::Finger& finger) = 0;
    virtual void FingerUpHandler(const engine::Finger& finger) = 0;
};
