/*
 * Connects a label to the registered localization service: registering triggers OnLocalizing,
 * which calls Apply to fetch, process and show the text. registered_ holds the service that was
 * joined; while it is null, Apply does nothing.
 */
#include "data/localization/text_localizer.h"

#include "engine/async/scheduler.h"
#include "framework/services/service_locator.h"

namespace Qorv::Localization {
namespace {
ILocalizationService* Registered() { return Qorv::Services::ServiceLocator::GetService<ILocalizationService>(); }
}  // namespace

void TextLocalizer::Describe(engine::Fields<TextLocalizer>& f) {
    f.Optional("textComponent", &TextLocalizer::textComponent);
    f.Optional("id", &TextLocalizer::id);
    f.Optional("_stringProcessor", &TextLocalizer::_stringProcessor);
    f.Method("Reset", &TextLocalizer::Reset);
}

void TextLocalizer::Start() {
    if (auto* service = Registered()) {
        // Must be set before Register, whose immediate callback reaches Apply and would return
        // early on a null service.
        registered_ = service;
        service->Register(this);  // calls OnLocalizing at once
    }
}

void TextLocalizer::OnDestroy() {
    // Unregisters only if the joined service is still the current one, so a replaced service is
    // not called through an old pointer.
    if (registered_ && Registered() == registered_) registered_->Unregister(this);
    registered_ = nullptr;
}

void TextLocalizer::OnLocalizing(SystemLanguage) { Apply(); }

void TextLocalizer::Apply() {
    auto* label = textComponent.TryGet();
    if (!label || !registered_) return;
    label->SetText(_stringProcessor.Process(registered_->GetLocalizedString(id)));
}

void TextLocalizer::Reset() {
    if (auto* label = GetComponent<engine::Label>()) {
        textComponent = engine::Ref<engine::Label>(label);
        id = label->Text();
    }
}

// Replaces the base Start, which would give up for good if no service were registered yet.
void TextMeshLocalizer::Start() { waiting_ = RegisterWhenReady(); }

engine::Task<> TextMeshLocalizer::RegisterWhenReady() {
    co_await engine::WaitUntil([] { return Registered() != nullptr; });
    registered_ = Registered();
    registered_->Register(this);
}

}  // namespace Qorv::Localization
