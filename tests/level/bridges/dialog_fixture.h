#pragma once
// The game's real dialog manager with the notification dialog the text hint shows, registered in
// the ServiceLocator while it lives.

#include "engine/scene/world.h"
#include "framework/dialogs/dialogs.h"

namespace level_test {

class HintDialogs {
public:
    explicit HintDialogs(engine::World& world);
    ~HintDialogs();
    HintDialogs(const HintDialogs&) = delete;
    HintDialogs& operator=(const HintDialogs&) = delete;

    /// The notification dialogs on screen, newest last.
    std::size_t Showing() const { return manager_->ShowingCount(); }
    /// The text of the newest notification's content label ("" without one).
    std::string ContentText() const;

private:
    engine::World& world_;
    engine::Object* pools_ = nullptr;
    engine::Object* dialogs_ = nullptr;
    Qorv::UI::DialogManager* manager_ = nullptr;
};

}  // namespace level_test
