#include "level/flow/level_services.h"

namespace VisualFlow {
namespace {

struct Installed {
    LevelAudio* audio = nullptr;
    LevelVibration* vibration = nullptr;
    LevelTexts* texts = nullptr;
    LevelDialogs* dialogs = nullptr;
};

Installed& State() {
    static Installed installed;
    return installed;
}

template <class T>
T& Require(T* service, const char* name) {
    if (!service) throw MissingService(std::string("no ") + name + " service is registered");
    return *service;
}

}  // namespace

LevelAudio& LevelServices::Audio() { return Require(State().audio, "audio"); }
LevelVibration& LevelServices::Vibration() { return Require(State().vibration, "vibration"); }
LevelTexts& LevelServices::Texts() { return Require(State().texts, "localization"); }
LevelDialogs& LevelServices::Dialogs() { return Require(State().dialogs, "dialog"); }
void LevelServices::Set(LevelAudio* audio) { State().audio = audio; }
void LevelServices::Set(LevelVibration* vibration) { State().vibration = vibration; }
void LevelServices::Set(LevelTexts* texts) { State().texts = texts; }
void LevelServices::Set(LevelDialogs* dialogs) { State().dialogs = dialogs; }

}  // namespace VisualFlow
