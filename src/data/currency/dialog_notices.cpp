/*
 * Shows a modal dialog through the manager and then puts the text in it; the result is true only
 * when a dialog was obtained, so a missing manager or a refused dialog gives false.
 */
#include "data/currency/dialog_notices.h"

#include "framework/dialogs/dialogs.h"

namespace Framework {

bool DialogCurrencyNotices::ShowAutoHide(const std::string& text) {
    Qorv::UI::AutoHideNotificationDialog* notice = nullptr;
    if (!dialogs_ || !dialogs_->TryShowModalDialog(DialogId::GenericAutoHide, notice) || !notice) return false;
    notice->SetText(text);
    return true;
}

bool DialogCurrencyNotices::ShowOkNoTitle(const std::string& text) {
    Qorv::UI::NotificationOkDialog* notice = nullptr;
    if (!dialogs_ || !dialogs_->TryShowModalDialog(DialogId::GenericOkNoTitle, notice) || !notice) return false;
    notice->SetContentText(text);
    return true;
}

}  // namespace Framework
