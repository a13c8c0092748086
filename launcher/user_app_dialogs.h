// The two dialogs that keep the user applications of the "&Opts" menu:
// Add Application (ADDITEM) and Delete Application (DELBOX). Both change the
// list in the settings record and save it at once.
#pragma once

#include "app/calc_window.h"

class TAddItemDialog : public TCalcWindow {
  public:
    TAddItemDialog(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void Ok(TMessage& msg);
    void Cancel(TMessage& msg);
};

class TDelBoxDialog : public TCalcWindow {
  public:
    TDelBoxDialog(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void Ok(TMessage& msg);
    void Cancel(TMessage& msg);
};

// The path that Add tests and a start runs: the directory, a "\" unless it ends
// in one, the file name. "C:\APPS" and "C:\APPS\" both give "C:\APPS\NAME.EXE".
std::string UserAppPath(const std::string& directory, const std::string& file);
