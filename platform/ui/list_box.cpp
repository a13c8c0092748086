/*
 * Each call resolves the control anew from the parent's current window and the id, so the parent's
 * window must exist when a method is called.
 */
#include "platform/ui/list_box.h"

#include "platform/ui/window_api.h"

void TListBox::ClearList() { ListResetContent(Parent->HWindow, Id); }

int TListBox::AddString(const std::string& text) { return ListAddString(Parent->HWindow, Id, text); }

int TListBox::GetCount() const { return ListGetCount(Parent->HWindow, Id); }

int TListBox::GetSelIndex() const { return ListGetCurSel(Parent->HWindow, Id); }

std::string TListBox::GetString(int index) const { return ListGetText(Parent->HWindow, Id, index); }
