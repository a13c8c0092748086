// Numbers move between the calculator and other programs through the clipboard.
#include "app/calc_globals.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "tests/ui/calc_app_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

class ClipboardTest : public TCalcAppTest {
  protected:
    void Control(char letter)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Calc();
        QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
    }
};

TEST_F(ClipboardTest, CopyAndPasteTheDisplay)
{
    Type("12.5");
    Control('C');
    EXPECT_EQ(GetClipboardText(), "12.5");
    EXPECT_EQ(Display(), "12.5"); // copying changes nothing

    SetClipboardText(" -7.25 kg");
    Type("C");
    Control('V');
    EXPECT_EQ(Display(), "-7.25");
    Type("+1=");
    EXPECT_EQ(Display(), "-6.25");

    SetClipboardText("no number");
    Control('V');
    EXPECT_EQ(Display(), "-6.25");
    Type("c");
    EXPECT_EQ(Display(), "0"); // the accelerators stay as they were
}

} // namespace
