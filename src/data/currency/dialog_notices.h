#pragma once
// The currency consumer's notices over the dialog manager: the rising auto-hiding notice
// (GenericAutoHide) and the one-button notice without title (GenericOkNoTitle).

#include "data/currency/currency.h"

namespace Qorv::UI {
class DialogManager;
}

namespace Framework {

class DialogCurrencyNotices final : public ICurrencyNotices {
public:
    /// `dialogs` may be null: then no notice shows.
    explicit DialogCurrencyNotices(Qorv::UI::DialogManager* dialogs) : dialogs_(dialogs) {}
    bool ShowAutoHide(const std::string& text) override;
    bool ShowOkNoTitle(const std::string& text) override;

private:
    Qorv::UI::DialogManager* dialogs_;
};

}  // namespace Framework
