/*
 * Starts a new instance of the calculator program for each test, on Qt's offscreen platform,
 * inside the temporary drive from TTempWorld. The program's globals are reset before each start
 * and after teardown, so no state carries over between tests or restarts. Restart destroys the
 * application and builds another on the same files. The helpers find controls by id, type keys
 * into the focused widget, click buttons and read the display and the config file.
 */
#include "tests/ui/calc_app_fixture.h"

#include "app/calc_config.h"
#include "app/calc_window.h"
#include "app/calc_globals.h"
#include "engine/shared_texts.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

namespace {
// These have static storage because QApplication keeps argc and argv and needs them valid for its
// whole life.
int gArgc = 1;
char gName[] = "tallycrate-test";
char* gArgv[] = {gName, nullptr};

class TFlashNotingWindow : public TCalcWindow {
  public:
    // Holds a reference to the test application's Flashes vector, which belongs to the app that
    // owns this window.
    TFlashNotingWindow(std::vector<char>& flashes) : TCalcWindow(nullptr, "ravedud"), Flashes(flashes) {}
    void FlashKey(char key) override
    {
        // The key is noted before the normal flash runs.
        Flashes.push_back(key);
        TCalcWindow::FlashKey(key);
    }

  private:
    std::vector<char>& Flashes;
};

void ResetProgramState()
{
    CalcConfig = TCalcConfig{};
    MainWnd = nullptr;
    MainMenu = nullptr;
    Started = false;
    EntryDigits.clear();
    WorkText.clear();
    DisplayCopy.clear();
}
} // namespace

void TTestCalcApp::InitMainWindow() { MainWindow = new TFlashNotingWindow(Flashes); }

void TCalcAppTest::SetUp()
{
    TTempWorld::SetUp();
    // Set before StartApp creates the QApplication, which picks its platform at creation. The
    // runtime folder is made with mode 0700, inside the sandbox.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string runtime = Root + "/run";
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    StartApp();
}

void TCalcAppTest::TearDown()
{
    // The application is destroyed first, then the globals are reset, then the files are deleted.
    App.reset();
    ResetProgramState();
    TTempWorld::TearDown();
}

void TCalcAppTest::StartApp()
{
    ResetProgramState();
    App = std::make_unique<TTestCalcApp>(gArgc, gArgv);
    App->InitInstance();
    ASSERT_NE(Calc(), nullptr);
    // A window that starts minimized is left minimized, so OpenMinimized can be seen after a
    // restart.
    if (!IsIconic(Calc()))
        Activate(Calc());
}

void TCalcAppTest::Restart()
{
    App.reset();
    // Pending events are handled between the old application and the new one.
    QApplication::processEvents();
    StartApp();
}

TWindow* TCalcAppTest::Calc() const { return MainWnd; }

QWidget* TCalcAppTest::Control(TWindow* window, int id) const
{
    QWidget* control = window ? window->Control(id) : nullptr;
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

std::string TCalcAppTest::Display() const { return GetDlgItemText(Calc(), 27, 19); }

void TCalcAppTest::Type(const std::string& keys, QWidget* into)
{
    for (char key : keys) {
        // The focus widget is looked up again for each key, since a key may move focus. The
        // fallback is the active window, then the calculator.
        QWidget* target = into ? into : QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow() ? QApplication::activeWindow() : Calc();
        QTest::keyClick(target, key);
    }
}

void TCalcAppTest::Click(TWindow* window, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(window, id));
    ASSERT_NE(button, nullptr);
    // A radio button takes clicks on its mark and its text, not on the blank beyond.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // For a radio button the click lands 6 pixels in, at mid height. Any other button is clicked
    // at its centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, radio ? QPoint(6, button->height() / 2) : button->rect().center());
}

std::string TCalcAppTest::ConfigBytes(std::size_t at, std::size_t count) const
{
    return ReadFile("WINDOWS/tc.cfg").substr(at, count);
}

void TCalcAppTest::Activate(TWindow* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TPushedPaintWatch::TPushedPaintWatch(QWidget* button) : QObject(button) { button->installEventFilter(this); }

bool TPushedPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && static_cast<QAbstractButton*>(watched)->isDown())
        SawPushed = true;
    // Returns false so the paint still takes place.
    return false;
}
