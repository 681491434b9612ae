/*
 * Drives one rumble device at a time, held in a single static State: a haptic device if one can
 * rumble, otherwise a game controller. Start picks it, and Impulse and Cancel send to whichever is
 * held. Both then report the outcome, with felt false when there is no device or SDL refuses the
 * call. Shutdown closes the device and empties the State.
 */
#include "engine/audio/haptics.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"

namespace engine {
namespace {

struct State {
    bool started = false;
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* pad = nullptr;  // pads rumble through their own call when not a haptic device
};

State& S() {
    static State state;
    return state;
}

// Listeners hear of it before the driver does; the driver's data is built only while it is
// recording.
void Report(VibrationReport::Kind kind, float strength, int ms, bool felt) {
    VibrationReport r{kind, strength, ms, felt};
    Haptics::OnVibration().Invoke(r);
    if (DriverEvents::Recording())
        DriverEvents::Record(
            "vibration", kind == VibrationReport::Kind::Impulse ? "impulse" : "cancel",
            Data(Data::Map{{"strength", Data(strength)}, {"milliseconds", Data(ms)}, {"felt", Data(felt)}}));
}

}  // namespace

void Haptics::Start() {
    // Closes a device held from an earlier call, so starting again does not leak it.
    Shutdown();
    State& s = S();
    s.started = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info("no haptics ({})", SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumHaptics() && !s.haptic; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            s.haptic = h;
        else if (h)
            SDL_HapticClose(h);
    }
    // Pads are tried only when no haptic device was kept; one opened without rumble is closed
    // again at once.
    for (int i = 0; i < SDL_NumJoysticks() && !s.haptic && !s.pad; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad && SDL_GameControllerHasRumble(pad))
            s.pad = pad;
        else if (pad)
            SDL_GameControllerClose(pad);
    }
    // SDL looks for joysticks coming and going at every event pump (udev polls each frame). Only
    // a pad's rumble needs those updates, to be stopped when its time is up; without one open,
    // nothing here reads them.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, s.pad ? "1" : "0");
}

void Haptics::Shutdown() {
    State& s = S();
    if (!s.started) return;
    // Devices are closed while their subsystems are still up.
    if (s.haptic) SDL_HapticClose(s.haptic);
    if (s.pad) SDL_GameControllerClose(s.pad);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
    // Clearing started makes a second Shutdown return at once.
    s = State{};
}

bool Haptics::HasVibrator() { return S().haptic || S().pad; }

void Haptics::Impulse(float strength, int milliseconds) {
    State& s = S();
    strength = strength < 0 ? 0 : (strength > 1 ? 1 : strength);
    bool felt = false;
    if (s.haptic)
        felt = SDL_HapticRumblePlay(s.haptic, strength, static_cast<Uint32>(milliseconds)) == 0;
    else if (s.pad) {
        // The clamp above keeps this within 16 bits: 0.35 gives 22937 and 1 gives 65535, sent to
        // both motors.
        auto level = static_cast<Uint16>(strength * 0xFFFF);
        felt = SDL_GameControllerRumble(s.pad, level, level, static_cast<Uint32>(milliseconds)) == 0;
    }
    Report(VibrationReport::Kind::Impulse, strength, milliseconds, felt);
}

void Haptics::Cancel() {
    State& s = S();
    bool felt = false;
    if (s.haptic)
        felt = SDL_HapticRumbleStop(s.haptic) == 0;
    else if (s.pad)
        felt = SDL_GameControllerRumble(s.pad, 0, 0, 0) == 0;
    Report(VibrationReport::Kind::Cancel, 0, 0, felt);
}

Event<const VibrationReport&>& Haptics::OnVibration() {
    static Event<const VibrationReport&> event;
    return event;
}

}  // namespace engine
