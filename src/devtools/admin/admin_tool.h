#pragma once
// The admin tool: the debug console kept from players behind a hidden gesture. AdminTool owns the
// console's switch and one activator; the activator decides which gesture counts and raises
// OnActivated / OnDeactivated. The console starts switched off; each completed gesture flips it.
//
// Activators:
//   TapCountActivator               taps in a band at the top of the screen, quickly one after another
//   ClickRegionActivator            click series on every one of a set of on-screen regions
//   AutoSwitchBuildProfileActivator one of two activators, by the build's profile
//
// The admin tool and its activators survive scene loads. Destroying the tool ends and disposes
// its activator, which destroys the activator's object.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace devtools {
class DebugConsole;
}
namespace engine {
class Button;
class Finger;
}  // namespace engine

namespace Tavo::Testing::AdminTools {

/// Which profile this build runs under. A build's info text ("BuildInfo") marks a development
/// build with "-dev"; without one, a run started from the editor (the game's --dev) is one.
class BuildProfile {
public:
    /// The content address of the build's info text.
    static constexpr const char* kBuildInfoAddress = "devtools/BuildInfo.txt";
    static void SetRunningInEditor(bool editor) { Editor() = editor; }
    static bool RunningInEditor() { return Editor(); }
    /// Development exactly when the build info contains "-dev"; without a (non-empty) one, when
    /// running in the editor.
    static bool IsDevelopmentBuild();

private:
    static bool& Editor() {
        static bool editor = false;
        return editor;
    }
};

class BaseAdminToolActivator : public engine::Component {
public:
    static void Describe(engine::Fields<BaseAdminToolActivator>&) {}

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

class AutoSwitchBuildProfileActivator final : public BaseAdminToolActivator {
public:
    static void Describe(engine::Fields<AutoSwitchBuildProfileActivator>& f);

    engine::Ref<BaseAdminToolActivator> devActivator;
    engine::Ref<BaseAdminToolActivator> releaseActivator;
    /// The one chosen by Initialize.
    engine::Ref<BaseAdminToolActivator> activeActivator;

    void Initialize() override;
    void Dispose() override;
    void Begin() override;
    void End() override;

private:
    void Activated() { OnActivated.Invoke(); }
    void Deactivated() { OnDeactivated.Invoke(); }
};

class TapCountActivator final : public BaseAdminToolActivator {
public:
    static void Describe(engine::Fields<TapCountActivator>& f);

    int tapRequired = 5;
    /// A gap of this many seconds or more between two taps restarts the series.
    float resetInputAfterSecs = 0.5f;
    /// The active band's height at the top of the screen, as a fraction of the screen's height.
    float activeZoneTopPercent = 0.1f;
    int tapCount = 0;
    bool isActivated = false;
    /// Wall-clock seconds (UTC) of the last counted tap.
    double lastTapTime = 0;

    void Initialize() override;
    void Dispose() override;
    void Begin() override;
    void End() override;

    /// Counts a tap now; completes the series when it is the last one needed.
    void HandleTap();
    /// The mouse's left button pressed this frame in the band counts as a tap.
    void HandleMouseInput(bool pressedThisFrame, engine::Vec2 screen);
    /// `screen` in window pixels, y up from the bottom.
    bool IsInActiveZone(engine::Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDownHandler(const engine::Finger& finger);
};

class UnlockRegion final : public engine::Component {
public:
    static void Describe(engine::Fields<UnlockRegion>& f);

    engine::Ref<engine::Button> button;
    int requiredTouchCount = 5;
    /// The series is lost after this many seconds (game time) without a click.
    float resetStateAfterSeconds = 3;
    int touchCount = 0;
    float inputTimer = 0;
    bool isWatching = false;

    bool HasBeenActivated() const { return hasBeenActivated_; }
    void SetHasBeenActivated(bool on) { hasBeenActivated_ = on; }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

    /// One click of the region's button.
    void Clicked();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ScheduleReset();
    bool hasBeenActivated_ = false;
    engine::RoutineHandle scheduleResetCoroutine;
};

class ClickRegionActivator final : public BaseAdminToolActivator {
public:
    static void Describe(engine::Fields<ClickRegionActivator>& f);

    std::vector<engine::Ref<UnlockRegion>> unlockRegions;

    void Initialize() override;
    void Dispose() override;
    void Begin() override;
    void End() override;

private:
    void RegionActivatedHandler();
    void RegionDeactivatedHandler();
};

class AdminTool final : public engine::Component {
public:
    static void Describe(engine::Fields<AdminTool>& f);

    engine::Ref<BaseAdminToolActivator> activator;
    engine::Ref<devtools::DebugConsole> debugLogPopup;

    void ActivateAdminToolHandler();
    void DeactivateAdminToolHandler();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool begun_ = false;
};

}  // namespace Tavo::Testing::AdminTools
