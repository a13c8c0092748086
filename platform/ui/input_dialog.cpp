/*
 * Builds the one-line input dialog from a template kept in this file. The template's name "32514"
 * is the resource name the constructor passes to TDialog, which is how the window is found when
 * the application creates it. SetupWindow fills the title, prompt and edit from the constructor's
 * values. Respond copies the edit back into the caller's string on OK.
 */
#include "platform/ui/input_dialog.h"

#include "platform/ui/resource_types.h"
#include "platform/ui/window_api.h"

namespace {

using K = TControlKind;

constexpr TControlTemplate kControls[] = {
    {K::StaticLeft, InputDialogIds::Prompt, "", 6, 6, 168, 18},
    {K::Edit, InputDialogIds::Edit, "", 6, 26, 168, 12, CS_BORDER | CS_TABSTOP | CS_AUTOHSCROLL},
    {K::DefPushButton, IDOK, "OK", 38, 44, 40, 14, CS_TABSTOP},
    {K::PushButton, IDCANCEL, "Cancel", 102, 44, 40, 14, CS_TABSTOP},
};

constexpr TDialogTemplate kTemplate{"32514", 40, 40, 180, 64, "", "", "", DS_MODALFRAME | DS_SYSMENU,
                                    kControls};

} // namespace

const TDialogTemplate& InputDialogTemplate() { return kTemplate; }

// Buffer is a reference, so the caller's string must outlive the dialog.
TInputDialog::TInputDialog(TDialog* parent, std::string title, std::string prompt, std::string& buffer,
                           int bufferSize)
    : TDialog(parent, "32514"), Title(std::move(title)), Prompt(std::move(prompt)), Buffer(buffer),
      BufferSize(bufferSize)
{
}

void TInputDialog::SetupWindow()
{
    SetWindowText(HWindow, Title);
    SetDlgItemText(HWindow, InputDialogIds::Prompt, Prompt);
    // The edit is limited to BufferSize - 1 characters, and the starting text is cut to the same
    // length. With bufferSize 10, at most 9 characters are shown and accepted.
    SetEditLimit(HWindow, InputDialogIds::Edit, BufferSize - 1);
    SetDlgItemText(HWindow, InputDialogIds::Edit, Buffer.substr(0, static_cast<std::size_t>(BufferSize - 1)));
    SetFocusTo(HWindow, InputDialogIds::Edit);
}

bool TInputDialog::Respond(TResponseKind kind, TMessage& msg)
{
    // The text is read into Buffer before the base response gets the same message. Cancel and any
    // other control never touch Buffer.
    if (kind == TResponseKind::Child && msg.Id == IDOK)
        Buffer = GetDlgItemText(HWindow, InputDialogIds::Edit, BufferSize);
    return TDialog::Respond(kind, msg);
}
