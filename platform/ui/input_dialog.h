// TInputDialog: asks for one line of text (template 32514): a title, a prompt,
// and an edit that takes at most bufferSize - 1 characters. OK copies the text
// into buffer; Cancel leaves buffer as it was.
#pragma once

#include "platform/ui/dialog.h"

class TInputDialog : public TDialog {
  public:
    TInputDialog(TDialog* parent, std::string title, std::string prompt, std::string& buffer,
                 int bufferSize);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

  private:
    std::string Title;
    std::string Prompt;
    std::string& Buffer;
    int BufferSize;
};

// Ids of the template's controls.
namespace InputDialogIds {
inline constexpr int Prompt = 4;
inline constexpr int Edit = 3;
} // namespace InputDialogIds

// The template that TInputDialog is made from; the application registers it.
const struct TDialogTemplate& InputDialogTemplate();
