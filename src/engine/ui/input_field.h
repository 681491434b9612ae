#pragma once
// InputField: a line of text the player types. A click focuses it; while focused it takes the
// host's typed text (TextInputQueue), shows a blinking caret after the text, and a newline
// submits (`submitted`, `onSubmit`) and ends the focus. A press elsewhere also ends it. The text is
// shown by `textLabel`; `placeholder` shows while the text is empty.

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace engine {

class InputField final : public Control {
public:
    std::string text;
    Ref<Label> textLabel;
    Ref<Graphic> placeholder;
    Ref<RectTransform> caret;
    int characterLimit = 0;  // 0: no limit
    Event<const std::string&> submitted;
    Event<const std::string&> changed;
    EventList onSubmit;

    static void Describe(Fields<InputField>& f);
    static InputField* Focused();
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Unfocus();
    void SetText(std::string value);

    void OnPointerClick(PointerData& p) override;
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    float blink_ = 0;
};

}  // namespace engine
