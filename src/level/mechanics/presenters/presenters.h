#pragma once
// The eraser and pen presenters on a level's root. While the player rubs, an eraser graphic
// follows the finger with a rubbing sound; the erase actions only raise their erase events, and
// these components turn them into the moving graphic.
//
//   DeleteMechanicInitializer  loads "EraseBrush_normal" when the level starts (Initialize), spawns it
//                              off screen and hands it to its DeleteVisualizer; "updateEraser"
//                              swaps in a fresh one; Dispose releases what it prepared.
//   DeleteVisualizer           follows every erase action below it (IBaseDelete) and moves, shows
//                              and hides the graphic.
//
// The pen pair is the same over the draw events (IBaseDraw) with "Draw_Pen0" and "updatepen".
// The shop row given to Initialize is not read. A load that finishes after Dispose is released
// and nothing is spawned. Without a load the level still plays: the presenter only decorates.

#include <optional>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "level/mechanics/erase/base_delete.h"
#include "level/mechanics/mechanic.h"

namespace mechanics_detail {

/// What differs between the eraser and the pen.
template <class Source>
struct ToolTraits;

template <>
struct ToolTraits<IBaseDelete> {
    static constexpr auto start = &IBaseDelete::OnStartDelete;
    static constexpr auto move = &IBaseDelete::OnDeleting;
    static constexpr auto stop = &IBaseDelete::OnStopDelete;
    static constexpr const char* sound = "SFX_delete";
    static constexpr const char* address = "level-kit/EraseBrush_normal";
    static constexpr const char* message = "updateEraser";
};

template <>
struct ToolTraits<IBaseDraw> {
    static constexpr auto start = &IBaseDraw::OnStartDraw;
    static constexpr auto move = &IBaseDraw::OnDrawing;
    static constexpr auto stop = &IBaseDraw::OnStopDraw;
    static constexpr const char* sound = "BG_sfx_delete";
    static constexpr const char* address = "level-kit/Draw_Pen0";
    static constexpr const char* message = "updatepen";
};

/// Moves one tool object after the events of the actions below it.
template <class Source>
class ToolVisualizer : public engine::Component {
public:
    /// Collects the actions on this object and its active descendants and follows them.
    void Init();
    /// Holds `tool`; the one held before is switched off and given back.
    void SetTool(engine::Ref<engine::Object> tool);
    /// Stops following the actions.
    void Dispose();

    void OnDisable() override;

    engine::Ref<engine::Object> Tool() const { return tool_; }
    std::size_t FollowedCount() const { return actions_.size(); }

    /// The smoothing time of the tool's movement, seconds.
    static constexpr float kSmoothTime = 0.05f;

private:
    void HandleFingerTap(const engine::Finger& finger);
    void FingerUpHandler(const engine::Finger& finger);
    void StartHandler(engine::Vec3 point);
    void MoveHandler(engine::Vec3 point);
    void StopHandler();

    engine::Ref<engine::Object> tool_;
    std::vector<std::pair<engine::Ref<engine::Component>, Source*>> actions_;
    bool onTapUI_ = false;
    bool fingersHeard_ = false;
    engine::Vec3 velocity_{0};
};

/// Loads, spawns and swaps the tool of one visualizer.
template <class Visualizer, class Source>
class ToolInitializer : public engine::Component, public IMechanicInitializer {
public:
    engine::Task<> Initialize(std::optional<Games::SheetShopData> row) override;
    void Dispose() override;
    void OnDisable() override;
    /// A level destroyed without being cleaned first still stops listening for tool changes.
    void OnDestroy() override;

    engine::Ref<engine::Object> Spawned() const { return spawned_; }

    static constexpr engine::Vec3 kParked{-1000, -1000, 0};

protected:
    /// Gives back the tool and spawns a fresh one (the shop's choice; the row is not read).
    void Replace(Games::SheetShopData row);
    engine::Ref<Visualizer> visualizer_;

private:
    engine::Task<> Reload();
    engine::Task<engine::Ref<engine::Object>> LoadAndSpawn();
    void ReleaseHandle();

    engine::AssetHandle<engine::TemplateAsset> loadHandler_;
    engine::Ref<engine::Object> spawned_;
    bool listening_ = false;
    bool disposed_ = false;
    int generation_ = 0;
};

}  // namespace mechanics_detail

class DeleteVisualizer final : public mechanics_detail::ToolVisualizer<IBaseDelete> {
public:
    static void Describe(engine::Fields<DeleteVisualizer>&) {}
    void SetEraser(engine::Ref<engine::Object> eraser) { SetTool(std::move(eraser)); }
};

class DrawVisualizer final : public mechanics_detail::ToolVisualizer<IBaseDraw> {
public:
    static void Describe(engine::Fields<DrawVisualizer>&) {}
    void SetPen(engine::Ref<engine::Object> pen) { SetTool(std::move(pen)); }
};

class DeleteMechanicInitializer final : public mechanics_detail::ToolInitializer<DeleteVisualizer, IBaseDelete> {
public:
    static void Describe(engine::Fields<DeleteMechanicInitializer>& f) {
        f.Optional("deleteVisualizer", &DeleteMechanicInitializer::visualizer_);
    }
    engine::Ref<engine::Object> gameObjectErase() const { return Spawned(); }
    void UpdateEraser(Games::SheetShopData row) { Replace(std::move(row)); }
};

class DrawMechanicInitializer final : public mechanics_detail::ToolInitializer<DrawVisualizer, IBaseDraw> {
public:
    static void Describe(engine::Fields<DrawMechanicInitializer>& f) {
        f.Optional("drawVisualizer", &DrawMechanicInitializer::visualizer_);
    }
    engine::Ref<engine::Object> gameObjectPen() const { return Spawned(); }
    void UpdatePen(Games::SheetShopData row) { Replace(std::move(row)); }
};
