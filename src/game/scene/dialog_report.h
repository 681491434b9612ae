#pragma once
// DialogReport: put on a dialog template of the game, it tells the driver while the dialog is up
// (a "dialog" event with the dialog id's name, then "dialog_hidden") and offers its buttons as
// controls named "<dialogClass>/<field>".

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/scene/view_report.h"

namespace Games {

struct DialogControl {
    std::string field;
    engine::Ref<engine::Object> object;
    static void Describe(engine::Fields<DialogControl>& f) {
        f.Required("field", &DialogControl::field);
        f.Required("object", &DialogControl::object);
    }
};

class DialogReport final : public engine::Component {
public:
    static void Describe(engine::Fields<DialogReport>& f);
    void Update() override;
    void OnDisable() override;

    std::string dialogClass;
    std::vector<DialogControl> controls;

private:
    std::unique_ptr<ViewReport> report_;
};

}  // namespace Games
