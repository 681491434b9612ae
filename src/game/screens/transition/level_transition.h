#pragma once
// The door corridor between levels: three numbered doors (the previous, the current and the next
// level) and the hooded host, who walks up to a door, opens it and steps in while the screen
// closes onto the doorway. Finished levels have open doors marked with red paint; levels still to
// play are closed, with a question mark. Three sequences:
//
//   enter       once per process, before the first level of the run
//   next level  from the win screen's Next, when the transition is switched on
//   last level  after the last level: the host comes back out of the last door
//
// Every delay and timed move scales with the remote "level_transition_speed_multiplier" (larger is
// slower; a negative one counts as 0). The walk up to a door keeps its own speed. The caller shows
// the presenter before a sequence and hides it after.

#include <string>

#include "engine/async/task.h"
#include "framework/pools/object_template.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Image;
class Label;
class SkeletonGraphic;
class SoftIris;
}  // namespace engine
namespace Games {
class GameContext;
}

namespace LevelDoorMap {

/// One door of the corridor and its three looks.
class LevelDoor final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelDoor>& f);

    void SetVisibility(bool visible) { GetObject().SetActive(visible); }
    void SetLevelText(int order);
    void Close() { SetLook(true, false, true, false); }
    void Finish() { SetLook(false, true, false, true); }
    /// Shakes the door, spawns the slam effect, plays the door's sound and shows it open.
    void Open();

    engine::Object* EntranceTrans() const { return entranceTransform.TryGet(); }
    engine::Object* InsideTrans() const { return insideTransform.TryGet(); }
    engine::Object* DoorMaskTrans() const { return doorMaskTrans.TryGet(); }
    engine::Object* FocusTrans() const { return focusTrans.TryGet(); }

    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Object> closeDoorImageGo, questionMarkGo;
    engine::Ref<engine::Image> bloodFloorImage, bloodCrossImage;
    engine::Ref<engine::Object> doorMaskTrans, focusTrans, entranceTransform, insideTransform;
    Qorv::Pools::ObjectTemplate doorSlamFxPrefab;
    engine::Ref<engine::Object> doorSlamFxTrans;
    std::string openSound;
    engine::Vec3 originalPosition{0};

private:
    void SetLook(bool question, bool blood, bool closed, bool mask);
};

class LevelTransitionView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<LevelTransitionView>& f);
    LevelTransitionView() : report_("LevelTransitionView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;

    engine::Task<> PlayEnterSequence(int prev, int current, int next, bool isFirstLevel, float speedScale);
    engine::Task<> PlayNextLevelSequence(int prev, int current, int next, bool isFirstLevel, float speedScale);
    engine::Task<> PlayLastLevelSequence(int prev, int current, float speedScale);

    engine::Task<> PlayGoToDoorSequence(LevelDoor& door);
    engine::Task<> PlayEnterDoorSequence(LevelDoor& door, float speedScale);
    engine::Task<> PlayOpenDoorSequence(LevelDoor& door, float speedScale);
    engine::Task<> FocusTransition(engine::Object& focus, float duration);
    engine::Task<> PlayLaughSequence(engine::Object& spawnTransform);
    void PlayWalkAnim();
    void PlayIdleAnim();
    void ResetFocusTransition() { SetCutoff(0); }

    static int CalculateTaskDelay(int baseMilliseconds, float scale);
    static float CalculateDuration(float baseSeconds, float scale) { return baseSeconds * scale; }

    LevelDoor* PreviousDoor() const { return prevDoor.TryGet(); }
    LevelDoor* CurrentDoor() const { return currentDoor.TryGet(); }
    LevelDoor* NextDoor() const { return nextDoor.TryGet(); }
    float Cutoff() const;

    engine::Ref<LevelDoor> prevDoor, currentDoor, nextDoor;
    engine::Ref<engine::SkeletonGraphic> deathSkeletonGraphic;
    /// The host's picture when it is drawn as a UI picture rather than a rig: the walk, the idle
    /// breath and the push on the door are played on it as tweens.
    engine::Ref<engine::Object> hostFigure;
    std::string idleAnim = "idle", walkAnim = "walk", openDoorAnim = "open_door";
    engine::Ref<engine::Object> doorMovementTrans, focusCurrentDoorTrans, focusNextDoorTrans;
    engine::Ref<engine::Object> deathTrans, deathStartingTrans;
    /// The soft iris over the corridor: open at cutoff 0, shut at 2.5.
    engine::Ref<engine::SoftIris> singleFocusSoft;
    std::string laughSound, whistleSound, hummingSound;
    Qorv::Pools::ObjectTemplate laughEmoPrefab;

private:
    struct Doors {
        LevelDoor &prev, &current, &next;
    };
    /// The corridor as every sequence begins it: laid out, open, the doors numbered (the next one
    /// only when `next` is a level; it is hidden otherwise), the view on the current door.
    Doors SetUp(int prev, int current, int next, bool showPrev);
    void SetCutoff(float cutoff);
    void Puppet(int move);
    void Sound(const std::string& name, bool stop = false);
    Games::ViewReport report_;
};

class LevelTransitionPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    LevelTransitionPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                             Games::GameContext& context);

    engine::Task<> PlayEnterSequence(int prevLevelOrder, int currentLevelOrder, int nextLevelOrder, bool isFirstLevel);
    engine::Task<> PlayNextLevelSequence(int prevLevelOrder, int currentLevelOrder, int nextLevelOrder,
                                         bool isFirstLevel);
    engine::Task<> PlayLastLevelSequence(int prevLevelOrder, int currentLevelOrder);
    LevelTransitionView* View() const { return levelTransitionView; }

protected:
    void AddViews() override;
    void AddChildren() override {}

private:
    float SpeedScale() const;
    Games::GameContext& context;
    LevelTransitionView* levelTransitionView = nullptr;
};

}  // namespace LevelDoorMap
