#pragma once
// Keeps a label's text in the current language: the label shows the text of `id`, passed
// through the optional string processor, now and at every change of language.
// TextMeshLocalizer does the same for a rich-text label and waits, a frame at a time, for the
// localization service to be registered before it registers itself.

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/extensions/string_modifiers.h"
#include "framework/localization/localization.h"

namespace Qorv::Localization {

class TextLocalizer : public engine::Component, public ILocalizable {
public:
    engine::Ref<engine::Label> textComponent;
    std::string id;
    Qorv::Strings::StringProcessor _stringProcessor;

    static void Describe(engine::Fields<TextLocalizer>& f);

    void Start() override;
    void OnDestroy() override;
    void OnLocalizing(SystemLanguage language) override;
    /// What an editor's reset does: take the label beside it and its text as the id.
    void Reset();

protected:
    void Apply();
    ILocalizationService* registered_ = nullptr;
};

class TextMeshLocalizer final : public TextLocalizer {
public:
    static void Describe(engine::Fields<TextMeshLocalizer>& f) { f.Inherit<TextLocalizer>(); }
    void Start() override;

private:
    engine::Task<> RegisterWhenReady();
    engine::Task<> waiting_;
};

}  // namespace Qorv::Localization
