/*
 * Edits one line of text from queued host input. One reference shared by all fields names the
 * focused one, and only that field takes events from the queue, in Update. Typing and Backspace go
 * through SetText, which cleans and limits the text and reports changes, while Submit, Cancel and
 * a newline end the focus. Show then brings the label, placeholder and caret into line with the
 * state.
 */
#include "engine/ui/input_field.h"

#include <utf8.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {
Ref<InputField>& FocusedRef() {
    static Ref<InputField> focused;
    return focused;
}
}  // namespace

void InputField::Describe(Fields<InputField>& f) {
    f.Inherit<Control>();
    f.Optional("text", &InputField::text);
    f.Optional("textLabel", &InputField::textLabel);
    f.Optional("placeholder", &InputField::placeholder);
    f.Optional("caret", &InputField::caret);
    f.Optional("characterLimit", &InputField::characterLimit);
    f.Optional("onSubmit", &InputField::onSubmit);
    f.Method("Focus", &InputField::Focus);
    f.Method("SetText", &InputField::SetText);
}

InputField* InputField::Focused() { return FocusedRef().TryGet(); }

void InputField::Focus() {
    if (!IsInteractable()) return;
    // The other field lets go first: its Unfocus switches text input off, and the SetWanted below
    // must come last to leave it on.
    if (auto* other = Focused(); other && other != this) other->Unfocus();
    FocusedRef() = Ref<InputField>(this);
    TextInputQueue::Take();  // what was typed before belongs to nobody
    TextInputQueue::SetWanted(true);
    blink_ = 0;
    Show();
}

void InputField::Unfocus() {
    // Only the holder may release the focus, so disabling some other field does not cut off the
    // one being typed in.
    if (Focused() == this) {
        FocusedRef().Reset();
        TextInputQueue::SetWanted(false);
    }
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::SetText(std::string value) {
    // Repaired before counting, because utf8::next throws on malformed bytes.
    if (!utf8::is_valid(value.begin(), value.end())) value = utf8::replace_invalid(value);
    if (characterLimit > 0) {
        auto it = value.begin();
        // The limit counts code points, not bytes: with a limit of 2, "né!" keeps "né", which is
        // three bytes.
        for (int n = 0; n < characterLimit && it != value.end(); ++n) utf8::next(it, value.end());
        value.erase(it, value.end());
    }
    // Compared after the cut, so typing at the limit does not invoke `changed`.
    if (value == text) return;
    text = std::move(value);
    changed.Invoke(text);
    Show();
}

void InputField::OnPointerClick(PointerData& p) { Focus(); }

void InputField::Update() {
    if (!IsFocused()) return;
    blink_ += Time::UnscaledDeltaTime();
    for (auto& e : TextInputQueue::Take()) {
        switch (e.type) {
            case TextInputEvent::Type::Text: {
                std::string add;
                for (char c : e.text)
                    if (c != '\n' && c != '\r') add.push_back(c);
                SetText(text + add);
                if (e.text.find('\n') != std::string::npos) {
                    // Listeners get a copy, so one that clears the field does not alter the string
                    // it was handed. The focus ends first, which lets a listener focus this or
                    // another field and keep it.
                    std::string done = text;
                    Unfocus();
                    submitted.Invoke(done);
                    onSubmit.Invoke();
                    return;
                }
                break;
            }
            case TextInputEvent::Type::Backspace:
                if (!text.empty()) {
                    auto end = text.end();
                    auto it = end;
                    // Steps back over one whole code point, so Backspace never leaves half of a
                    // multi-byte letter.
                    utf8::prior(it, text.begin());
                    SetText(text.substr(0, static_cast<std::size_t>(it - text.begin())));
                }
                break;
            case TextInputEvent::Type::Submit: {
                std::string done = text;
                Unfocus();
                submitted.Invoke(done);
                onSubmit.Invoke();
                return;
            }
            case TextInputEvent::Type::Cancel:
                Unfocus();
                return;
        }
        // Restarting the blink keeps the caret visible while the player types.
        blink_ = 0;
    }
    Show();
}

void InputField::Show() {
    if (auto* l = textLabel.TryGet()) l->SetText(text);
    // Focus hides the placeholder even when the text is empty.
    if (auto* p = placeholder.TryGet()) p->SetEnabled(text.empty() && !IsFocused());
    if (auto* c = caret.TryGet()) {
        // The caret shows for the first 0.55 of each blink period: at 1.3 it is visible, at 1.7
        // hidden.
        bool visible = IsFocused() && std::fmod(blink_, 1.0f) < 0.55f;
        c->GetObject().SetActive(visible);
        if (visible)
            if (auto* l = textLabel.TryGet(); l && l->Element()) {
                Vec2 end = l->EndOfText();
                // The caret lives beside the label: place it in the label's parent's space.
                Vec3 world = l->GetObject().TransformPoint({end.x, end.y, 0});
                Vec3 local = c->GetObject().Parent() ? c->GetObject().Parent()->InverseTransformPoint(world) : world;
                Vec3 at = c->GetObject().LocalPosition();
                // The caret stands 4 units right of the text's end and keeps its own depth.
                c->GetObject().SetLocalPosition({local.x + 4, local.y, at.z});
            }
    }
}

}  // namespace engine
