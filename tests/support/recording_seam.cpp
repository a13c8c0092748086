/*
 * Answers the program's UI calls during a test. Each message box is recorded and answered from the
 * front of a queue. Each modal dialog, once running, is handed the next queued action. A test must
 * therefore queue answers before the step that opens the box or dialog.
 */
#include "tests/support/recording_seam.h"

#include "platform/ui/input_dialog.h"
#include "platform/ui/qt/window_widget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

int TRecordingSeam::MessageBox(HWND owner, const std::string& text, const std::string& title, unsigned flags)
{
    // Recorded before the answer is chosen, so a box answered by the IDOK default still leaves a
    // trace.
    MessageBoxes.push_back({owner, text, title, flags});
    if (MessageBoxAnswers.empty())
        return IDOK;
    const int answer = MessageBoxAnswers.front();
    MessageBoxAnswers.pop_front();
    return answer;
}

void TRecordingSeam::ModalDialogRunning(HWND dialog)
{
    if (ModalActions.empty()) {
        dialog->done(IDCANCEL); // a test that forgot its action must not hang
        return;
    }
    // Taken off the queue before it runs, so a nested modal dialog opened by this action gets the
    // next action, not this one.
    auto action = std::move(ModalActions.front());
    ModalActions.pop_front();
    action(dialog);
}

void TRecordingSeam::AnswerInput(const std::optional<std::string>& text)
{
    ModalActions.push_back([text](HWND dialog) {
        auto* edit = qobject_cast<QLineEdit*>(dialog->Control(InputDialogIds::Edit));
        // The edit is cleared so the typed keys replace any preset text instead of adding to it.
        if (text && edit) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromStdString(*text));
        }
        // An engaged optional presses OK even if its text is empty, while nullopt presses Cancel.
        auto* button = qobject_cast<QAbstractButton*>(dialog->Control(text ? IDOK : IDCANCEL));
        if (button)
            button->click();
    });
}
