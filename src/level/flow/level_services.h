#pragma once
// The shared services the level actions use: sounds, vibration, localized texts and the hint's
// notification dialog. They are looked up at the moment of use and never stored; a run that needs
// one that is not there fails with a MissingService fault, which its parent node handles. The
// composition root installs them before any level runs.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace VisualFlow {

class MissingService : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Named sounds on the sound-effect bus.
class LevelAudio {
public:
    virtual ~LevelAudio() = default;
    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound(const std::string& name) = 0;
};

class LevelVibration {
public:
    virtual ~LevelVibration() = default;
    virtual void Play(std::int64_t milliseconds) = 0;
    /// One light haptic tap.
    virtual void PlayLoopDefault() = 0;
};

class LevelTexts {
public:
    virtual ~LevelTexts() = default;
    /// Always a text: a missing identifier comes back as the service's own "Missing ..." form.
    virtual std::string GetLocalizedString(const std::string& id) = 0;
};

/// The notification dialog the text hint shows.
class NotificationDialog {
public:
    virtual ~NotificationDialog() = default;
    virtual void SetContentText(const std::string& text) = 0;
};

class LevelDialogs {
public:
    virtual ~LevelDialogs() = default;
    /// Shows the notification dialog with `dialogId` unless one with that id is showing (then null).
    virtual NotificationDialog* ShowNotificationOnce(int dialogId) = 0;
};

/// The dialog identifier of the hint's text.
inline constexpr int kHintDialogId = 500;

class LevelServices {
public:
    static LevelAudio& Audio();
    static LevelVibration& Vibration();
    static LevelTexts& Texts();
    static LevelDialogs& Dialogs();
    /// Installs (or, with null, removes) a service; the caller keeps ownership.
    static void Set(LevelAudio* audio);
    static void Set(LevelVibration* vibration);
    static void Set(LevelTexts* texts);
    static void Set(LevelDialogs* dialogs);
};

}  // namespace VisualFlow
