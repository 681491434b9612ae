#pragma once
// What every touch mechanic of a level stands on: the marker of player-input actions, the
// contract of the per-level presenters that the level cycle prepares, the drag follower the drag
// mechanics steer, and the header graphics a drag carries at the finger.

#include <exception>
#include <functional>
#include <optional>

#include "data/sheet/sheet_rows.h"
#include "engine/async/task.h"
#include "engine/input/drag_translate.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace VisualFlow {

/// Waits, polling once a frame, until `done` holds: the wait of a mechanic for the player. A
/// cancellation ends it quietly; any other fault is handed back instead of thrown, so the caller
/// can take its handlers away first and then rethrow or log it.
engine::Task<std::exception_ptr> WaitForPlayer(std::function<bool()> done, engine::CancellationToken token);

/// Carried by the actions that wait for the player's touch; nothing asks for it.
class IMechanic {
public:
    virtual ~IMechanic() = default;
};

/// Moves its object with the finger that selected it (the engine's drag-translate), then, while
/// its sprite shows, straight towards `targetPos` at up to 50 units a second; `LockX` and `LockY`
/// hold that axis at the starting position.
class Draggable : public engine::DragTranslate {
public:
    static void Describe(engine::Fields<Draggable>& f) {
        f.Inherit<engine::DragTranslate>();
        f.Optional("LockX", &Draggable::LockX);
        f.Optional("LockY", &Draggable::LockY);
        f.Optional("targetPos", &Draggable::targetPos);
    }

    void Awake() override;
    void Update() override;

    bool LockX = false;
    bool LockY = false;
    engine::Vec3 targetPos{0};
    engine::Vec3 startingPos{0};
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;

    /// World units a second of the pull towards `targetPos`.
    static constexpr float kFollowSpeed = 50;
};

/// The graphic a drag shows at the finger while the object is held. Every header starts hidden.
class BaseHeaderGraphic : public engine::Component {
public:
    static void Describe(engine::Fields<BaseHeaderGraphic>& f) {
        f.Optional("customPivot", &BaseHeaderGraphic::customPivot);
    }
    virtual engine::Rect GraphicBounds() const = 0;
    virtual void SetActive(bool active) = 0;
    /// The world position of the pivot in use.
    engine::Vec3 Center() const;
    void Awake() override;

    engine::Ref<engine::Object> customPivot;
    engine::Ref<engine::Object> trans;
};

/// A header drawn by any renderable; hiding it switches its whole object off.
class MeshHeader final : public BaseHeaderGraphic {
public:
    static void Describe(engine::Fields<MeshHeader>& f) {
        f.Inherit<BaseHeaderGraphic>();
        f.Optional("meshRenderer", &MeshHeader::meshRenderer);
    }
    engine::Rect GraphicBounds() const override;
    void SetActive(bool active) override;
    engine::Ref<engine::SpriteRenderer> meshRenderer;
};

/// A header that is one sprite; hiding it only disables the sprite, the object stays active.
class SpriteHeader final : public BaseHeaderGraphic {
public:
    static void Describe(engine::Fields<SpriteHeader>& f) {
        f.Inherit<BaseHeaderGraphic>();
        f.Optional("spriteRenderer", &SpriteHeader::spriteRenderer);
    }
    engine::Rect GraphicBounds() const override;
    void SetActive(bool active) override;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace VisualFlow

/// The touch mechanic's set-up on a spawned level's root: the level cycle calls Initialize right
/// after spawning the level (without awaiting it) with the row of the eraser in use, which is not
/// read, and Dispose before the level goes away.
class IMechanicInitializer {
public:
    virtual ~IMechanicInitializer() = default;
    virtual engine::Task<> Initialize(std::optional<Games::SheetShopData> row) = 0;
    virtual void Dispose() = 0;
};
