// TListBox: a list box control of a dialog, as an object (ClearList, AddString).
#pragma once

#include "platform/ui/dialog.h"

#include <string>

class TListBox {
  public:
    TListBox(TDialog* parent, int id) : Parent(parent), Id(id) {}
    void ClearList();
    int AddString(const std::string& text);
    int GetCount() const;
    int GetSelIndex() const;
    std::string GetString(int index) const;

  private:
    TDialog* Parent;
    int Id;
};
