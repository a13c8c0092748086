/*
 * TDialog keeps its parent and resource name and reaches its Qt window through HWindow.
 * DispatchChild and DispatchCommand ask Respond first and fall back to the default procedures, and
 * DefCommandProc passes unanswered commands up to the parent.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/qt/window_widget.h"

TDialog::TDialog(TDialog* parent, std::string resourceName)
    : Parent(parent), ResourceName(std::move(resourceName))
{
}

TDialog::~TDialog()
{
    // The window's back pointer is cleared before the deferred deletion, so code reading Object
    // afterwards sees nullptr and not this dialog.
    if (HWindow) {
        HWindow->Object = nullptr;
        HWindow->deleteLater();
        HWindow->hide();
    }
}

void TDialog::SetupWindow() {}

std::string TDialog::GetClassName() { return "bordlg"; }

void TDialog::GetWindowClass(TWndClass&) {}

bool TDialog::Respond(TResponseKind kind, TMessage& msg)
{
    // The framework's own answers to the two standard buttons.
    if (kind == TResponseKind::Child && (msg.Id == IDOK || msg.Id == IDCANCEL)) {
        CloseWindow(msg.Id);
        return true;
    }
    return false;
}

void TDialog::DefChildProc(TMessage&) {}

void TDialog::DefCommandProc(TMessage& msg)
{
    // A message whose Receiver is this dialog stops here; any other goes to the parent's Respond
    // and then its DefCommandProc, and so on upward.
    if (Parent && msg.Receiver != this)
        DispatchCommand(*Parent, msg);
}

TCtlColor TDialog::WMCtlColor(TCtlColorKind) { return {}; }

void TDialog::CloseWindow(int result)
{
    if (HWindow)
        HWindow->done(result);
}

void DispatchChild(TDialog& window, TMessage& msg)
{
    if (!window.Respond(TResponseKind::Child, msg))
        window.DefChildProc(msg);
}

void DispatchCommand(TDialog& window, TMessage& msg)
{
    if (!window.Respond(TResponseKind::Command, msg))
        window.DefCommandProc(msg);
}
