#pragma once
// What the driver (trickdoor-drive) asks of the game's layers. Each layer fills the hooks it
// knows: the UI reports its visible texts and controls, the framework its views and dialogs and
// their events, tweens their count, ads their loads. The driver owns stdout and turns all of it
// into its replies. When no driver runs, recording costs one test of a flag.
//
//     DriverEvents::Record("view", "GameplayView");
//     DriverEvents::Record("ad", "loaded", Data(Data::Map{{"format", Data("Banner")}}));
//     int id = DriverHooks::AddControls([](std::vector<DriverControl>& out) { ... });
//
// Every hook returns an id that Remove takes back; a layer removes its hooks when it shuts down.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace engine {

/// One thing that happened, as the driver reports it: `kind` ("view", "sound", "ad"...), `name`,
/// and more members in `extra` (a map, or null).
struct DriverEvent {
    double time = 0;  // simulated seconds since start
    std::string kind;
    std::string name;
    Data extra;
};

class DriverEvents {
public:
    /// True while a driver listens; a layer may skip building a costly record otherwise.
    static bool Recording();
    /// Records an event now. Main thread only.
    static void Record(std::string kind, std::string name, Data extra = {});
    /// The driver's recorder; null stops recording.
    static void SetRecorder(std::function<void(DriverEvent)> recorder);
};

/// A control the driver can click: its name ("WinView/nextButton") and its centre in window
/// pixels, y up from the bottom.
struct DriverControl {
    std::string name;
    Vec2 center{0};
};

/// A recorded gesture: a finger's path in world units over `seconds`, or a shake.
struct DriverGesture {
    enum class Kind { Touch, Shake, Wait };
    Kind kind = Kind::Touch;
    std::vector<Vec2> points;
    float seconds = 0.3f;
};

class DriverHooks {
public:
    /// Adds the controls that can be clicked now.
    static int AddControls(std::function<void(std::vector<DriverControl>&)> hook);
    /// Adds the texts visible now.
    static int AddTexts(std::function<void(std::vector<std::string>&)> hook);
    /// Fills members of the `look` reply: "level", "views", "dialogs" (the driver sets the
    /// defaults first: null and empty lists).
    static int AddLook(std::function<void(Data& reply)> hook);
    /// Hears `network` (up or down) and `ads` (fill or not) commands.
    static int OnNetwork(std::function<void(bool up)> hook);
    static int OnAdsFill(std::function<void(bool fill)> hook);
    /// Takes typed text (a newline submits); false when no field has the focus.
    static int OnType(std::function<bool(const std::string& text)> hook);
    /// The level's recorded winning (true) or wrong (false) gestures; empty when there is none.
    static int OnGestures(std::function<std::vector<DriverGesture>(bool winning)> hook);
    static void Remove(int id);

    // ---- for the driver
    static std::vector<DriverControl> Controls();
    static std::vector<std::string> Texts();
    static void FillLook(Data& reply);
    static void SetNetwork(bool up);
    static void SetAdsFill(bool fill);
    /// False when nothing took the text.
    static bool Type(const std::string& text);
    /// False when no hook knows the level's gestures.
    static bool Gestures(bool winning, std::vector<DriverGesture>& out);
    /// The last `network` and `ads` flags (for layers that start after the command).
    static bool NetworkUp();
    static bool AdsFill();
};

}  // namespace engine
