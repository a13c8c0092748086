#include "tests/support/recording_seam.h"

#include "platform/ui/qt/window_widget.h"

int TRecordingSeam::MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags)
{
    MessageBoxes.push_back({owner, text, title, flags});
    if (MessageBoxAnswers.empty())
        return IDOK;
    const int answer = MessageBoxAnswers.front();
    MessageBoxAnswers.pop_front();
    return answer;
}

std::optional<std::string> TRecordingSeam::Input(HWND, const std::string&, const std::string&,
                                                 const std::string&)
{
    if (InputAnswers.empty())
        return std::nullopt;
    auto answer = InputAnswers.front();
    InputAnswers.pop_front();
    return answer;
}

void TRecordingSeam::ModalDialogRunning(HWND dialog)
{
    if (ModalActions.empty()) {
        dialog->done(IDCANCEL); // a test that forgot its action must not hang
        return;
    }
    auto action = std::move(ModalActions.front());
    ModalActions.pop_front();
    action(dialog);
}
