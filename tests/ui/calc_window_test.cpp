/*
 * Drives the calculator's real windows through the fixture. The tests check the first-start
 * defaults, control names, the menu, typed and clicked keys, and transfers from the display into a
 * test module's fields. They also check settings kept in tc.cfg across restarts, colour schemes,
 * the About box and help. Settings are checked as raw bytes at fixed offsets in the config file.
 * Module windows come from a test template that is registered each time one is made.
 */
#include "app/calc_config.h"
#include "app/calc_globals.h"
#include "platform/ui/qt/help_window.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/ui/calc_app_fixture.h"
#include "tests/ui/test_module.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>

namespace {

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// Colours are read from the palette roles, not from painted pixels.
QColor Background(QWidget* window) { return window->palette().color(QPalette::Window); }

QColor TextColorOf(QWidget* control) { return control->palette().color(QPalette::WindowText); }

class CalcWindowTest : public TCalcAppTest {
  protected:
    // MakeWindow giving null is reported here as a non-fatal failure, and the null is returned to
    // the caller.
    TWindow* OpenTestModule()
    {
        RegisterTestModuleTemplate();
        HWND window = App->MakeWindow(new TTestModule(ObjectOf(Calc())));
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string FieldText(TWindow* module, int id)
    {
        return qobject_cast<QLineEdit*>(Control(module, id))->text().toStdString();
    }
};

TEST_F(CalcWindowTest, FirstStartShowsTheDefaults)
{
    // The config file is written at the very first start, at its full fixed size.
    ASSERT_TRUE(Exists("WINDOWS/tc.cfg"));
    EXPECT_EQ(ReadFile("WINDOWS/tc.cfg").size(), kConfigSize);
    EXPECT_EQ(ConfigBytes(6, 8), std::string("\x00\x14\x6D\x00\xFF\xFF\x00\x00", 8));
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(GetDlgItemText(Calc(), CalcIds::Label, 40), "Rivodu Dovoru");
    EXPECT_EQ(Calc()->windowTitle(), "The Tallycrate");
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::AlwaysOnTop), 0);
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::OpenMinimized), 0);
    EXPECT_EQ(Background(Calc()), Rgb(0, 20, 109));
    EXPECT_EQ(TextColorOf(Control(Calc(), CalcIds::Display)), Rgb(255, 255, 0));
    EXPECT_EQ(TextColorOf(Control(Calc(), CalcIds::Label)), Rgb(255, 255, 0));
    EXPECT_FALSE(IsIconic(Calc()));
}

TEST_F(CalcWindowTest, ControlsHaveIdNamesAndAccessibleNames)
{
    QWidget* seven = Control(Calc(), '7');
    // The object name uses the id in decimal, and '7' is 55.
    EXPECT_EQ(seven->objectName(), "id-55");
    EXPECT_EQ(seven->accessibleName(), "7");
    // The '<' button is named "<-".
    EXPECT_EQ(Control(Calc(), '<')->accessibleName(), "<-");
    EXPECT_EQ(Control(Calc(), CalcIds::Label)->accessibleName(), "Rivodu Dovoru");
}

TEST_F(CalcWindowTest, MenuHoldsEveryCommand)
{
    const std::pair<int, const char*> items[] = {
        {Cmd::LoanPayments, "&Loan Payments..."}, {Cmd::Exit, "E&xit"},
        {Cmd::RadeRevurIdized, "&Rade Revur Idized..."}, {1111, "Calen&dar"},
        {1114, "&Win Ini"}, {1117, "&Solitaire"}, {1149, "Red  &Fox"},
        {Cmd::AlwaysOnTop, "Always On &Top"}, {Cmd::HelpRadeRevurIdized, "&Rade Revur Idized"},
        {Cmd::About, "&About Tallycrate..."},
    };
    for (const auto& [command, text] : items) {
        SCOPED_TRACE(command);
        EXPECT_EQ(GetMenuString(MainMenu, command), text);
    }
    int launchItems = 0;
    // Each id in the launch range is asked in turn. -1 from GetMenuState means there is no such
    // item.
    for (int command = Cmd::FirstLaunch; command <= Cmd::LastLaunch; ++command)
        launchItems += GetMenuState(MainMenu, command) != -1;
    EXPECT_EQ(launchItems, 30);
    EXPECT_EQ(GetMenuState(MainMenu, 1118), -1);
}

TEST_F(CalcWindowTest, ChoosingAMenuItemSendsItsCommandAndOnlyMarkedItemsShowAMark)
{
    QAction* onTop = nullptr;
    // Every item in every popup is searched for the one whose data holds the command id.
    for (QAction* popup : Calc()->Menu.Bar->actions())
        for (QAction* item : popup->menu()->actions())
            if (item->data().toInt() == Cmd::AlwaysOnTop)
                onTop = item;
    ASSERT_NE(onTop, nullptr);
    EXPECT_FALSE(onTop->isCheckable()); // no empty box beside an unmarked item
    onTop->trigger();
    EXPECT_TRUE(onTop->isChecked());
    // Each toggle rewrites the config file at once.
    EXPECT_EQ(ConfigBytes(4, 2), std::string("\x01\x00", 2));
    onTop->trigger();
    EXPECT_FALSE(onTop->isChecked());
    EXPECT_EQ(ConfigBytes(4, 2), std::string("\x00\x00", 2));
}

TEST_F(CalcWindowTest, TypedKeysReachTheEngineAndFlashTheirButton)
{
    TPushedPaintWatch three(Control(Calc(), '3'));
    TPushedPaintWatch clear(Control(Calc(), 'c'));
    Type("12+3=");
    EXPECT_EQ(Display(), "15");
    EXPECT_TRUE(three.SawPushed);
    // The typed upper-case C is flashed and noted as 'c', the clear button's id.
    Type("C");
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(clear.SawPushed);
    EXPECT_EQ(App->Flashes, (std::vector<char>{'1', '2', '+', '3', '=', 'c'}));
    // A keypad digit also reaches the engine, after the clear above.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Calc(), Qt::Key_7,
                    Qt::KeypadModifier);
    EXPECT_EQ(Display(), "7");
}

TEST_F(CalcWindowTest, KeypadClicksReachTheEngineWithoutFlash)
{
    // Clicks use the characters themselves as button ids.
    for (char key : std::string("9*4="))
        Click(Calc(), key);
    EXPECT_EQ(Display(), "36");
    // '<' drops the last digit of 36, leaving 3. The sign button then gives -3.
    Click(Calc(), '<');
    Click(Calc(), ' ');
    EXPECT_EQ(Display(), "-3");
    // Only typed keys flash, never clicked ones.
    EXPECT_TRUE(App->Flashes.empty());
}

TEST_F(CalcWindowTest, KeysTypedInAModuleChangeTheCalculatorOnce)
{
    TWindow* module = OpenTestModule();
    Activate(module);
    TPushedPaintWatch seven(Control(Calc(), '7'));
    // Keys typed into the module's field still go to the calculator.
    Type("75", Control(module, TestModuleIds::Amount));
    EXPECT_EQ(Display(), "75");
    EXPECT_TRUE(seven.SawPushed);
    EXPECT_EQ(App->Flashes, (std::vector<char>{'7', '5'})); // on the calculator, once each
}

TEST_F(CalcWindowTest, TransfersTakeTheDisplayIntoAField)
{
    struct Case {
        const char* name;
        const char* keys;
        int button;
        int field;
        const char* shows;
    };
    // 7.000 is shown as 7, 2.5 rounds to the even 2, and the error from dividing by zero transfers
    // as 0.
    const Case cases[] = {
        {"amount", "1500", TestModuleIds::TakeAmount, TestModuleIds::Amount, "1500"},
        {"rate", "7.25", TestModuleIds::TakeRate, TestModuleIds::Rate, "7.25"},
        {"rate without decimals", "7.000", TestModuleIds::TakeRate, TestModuleIds::Rate, "7"},
        {"amount rounds to even", "2.5", TestModuleIds::TakeAmount, TestModuleIds::Amount, "2"},
        {"error", "1/0=", TestModuleIds::TakeAmount, TestModuleIds::Amount, "0"},
    };
    TWindow* module = OpenTestModule();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts with the calculator active and cleared, so the typed keys reach it.
        Activate(Calc());
        Type("C");
        Type(row.keys);
        Click(module, row.button);
        EXPECT_EQ(FieldText(module, row.field), row.shows);
        // A transfer always leaves the display at 0.
        EXPECT_EQ(Display(), "0");
    }
}

TEST_F(CalcWindowTest, NextNumberAfterATransferStartsAfreshAndPositive)
{
    TWindow* module = OpenTestModule();
    Type("5");
    Click(Calc(), ' '); // the sign key
    EXPECT_EQ(Display(), "-5");
    Click(module, TestModuleIds::TakeAmount);
    EXPECT_EQ(FieldText(module, TestModuleIds::Amount), "-5");
    Activate(Calc());
    // After the transfer, 3 replaces the display, giving neither -53 nor -3.
    Type("3");
    EXPECT_EQ(Display(), "3");
}

TEST_F(CalcWindowTest, AlwaysOnTopTogglesSavesAndSurvivesARestart)
{
    SendCommand(Calc(), Cmd::AlwaysOnTop);
    EXPECT_EQ(ConfigBytes(4, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::AlwaysOnTop), static_cast<int>(MF_CHECKED));
    EXPECT_TRUE(IsWindowTopmost(Calc()));
    // The restarted program reads the setting from the same config file.
    Restart();
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::AlwaysOnTop), static_cast<int>(MF_CHECKED));
    EXPECT_TRUE(IsWindowTopmost(Calc()));
    SendCommand(Calc(), Cmd::AlwaysOnTop);
    EXPECT_EQ(ConfigBytes(4, 2), std::string("\x00\x00", 2));
    EXPECT_FALSE(IsWindowTopmost(Calc()));
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::AlwaysOnTop), 0);
}

TEST_F(CalcWindowTest, OpenMinimizedTakesEffectAtTheNextStart)
{
    SendCommand(Calc(), Cmd::OpenMinimized);
    EXPECT_EQ(ConfigBytes(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::OpenMinimized), static_cast<int>(MF_CHECKED));
    // The setting changes only the next start, so the current window stays normal.
    EXPECT_FALSE(IsIconic(Calc()));
    Restart();
    EXPECT_TRUE(IsIconic(Calc()));
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::OpenMinimized), static_cast<int>(MF_CHECKED));
    // Opening a module shows the calculator in its normal state again.
    OpenTestModule();
    EXPECT_FALSE(IsIconic(Calc()));
}

TEST_F(CalcWindowTest, ColourSchemesRecolourAndPersist)
{
    struct Case {
        int command;
        const char* bytes;
        QColor background;
        QColor text;
    };
    const Case cases[] = {
        {1143, "\x00\x00\x00\x00\xFF\xFF\x00\x00", Rgb(0, 0, 0), Rgb(255, 255, 0)},
        {1151, "\x00\x57\xFF\x00\xFF\xFF\x00\x00", Rgb(0, 87, 255), Rgb(255, 255, 0)},
        {1140, "\xC6\xC6\xC6\x00\x00\x00\xFF\x00", Rgb(198, 198, 198), Rgb(0, 0, 255)},
        {1142, "\x96\x96\x96\x00\x00\x00\xFF\x00", Rgb(150, 150, 150), Rgb(0, 0, 255)},
        {1149, "\x32\x14\x00\x00\xFF\xFF\x00\x00", Rgb(50, 20, 0), Rgb(255, 255, 0)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.command);
        // Each scheme command rewrites the colour bytes and recolours the calculator at once.
        SendCommand(Calc(), row.command);
        EXPECT_EQ(ConfigBytes(6, 8), std::string(row.bytes, 8));
        EXPECT_EQ(Background(Calc()), row.background);
        EXPECT_EQ(TextColorOf(Control(Calc(), CalcIds::Display)), row.text);
    }
    // This scheme is chosen last, so the restart shows it came from the file.
    SendCommand(Calc(), 1143);
    Restart();
    EXPECT_EQ(Background(Calc()), Rgb(0, 0, 0));
}

TEST_F(CalcWindowTest, ModulesKeepTheirColoursAndOpenWindowsKeepTheirs)
{
    TWindow* module = OpenTestModule();
    SendCommand(Calc(), 1143);
    // Both the open module and a new one keep blue after the calculator's scheme changes.
    EXPECT_EQ(Background(module), Rgb(0, 0, 255));
    TWindow* second = OpenTestModule();
    EXPECT_EQ(Background(second), Rgb(0, 0, 255));
    EXPECT_NE(second, module);
}

TEST_F(CalcWindowTest, DeletedSettingsAreCreatedAgainAtTheNextModule)
{
    // The setting is turned on first, so the recreated file shows the default and not the old
    // state.
    SendCommand(Calc(), Cmd::AlwaysOnTop);
    std::filesystem::remove(Host("WINDOWS/tc.cfg"));
    OpenTestModule();
    ASSERT_TRUE(Exists("WINDOWS/tc.cfg"));
    EXPECT_EQ(ConfigBytes(4, 2), std::string("\x00\x00", 2));
    EXPECT_FALSE(IsWindowTopmost(Calc()));
    EXPECT_EQ(GetMenuState(MainMenu, Cmd::AlwaysOnTop), 0);
}

TEST_F(CalcWindowTest, AboutBoxShowsItsTextsAndClosesThreeWays)
{
    SendCommand(Calc(), 1147); // "Haze &Blue": the box takes the scheme in force
    // The box is closed by a click, by Return and by Escape in turn.
    const std::function<void(TWindow*)> closers[] = {
        [](TWindow* about) { QTest::mouseClick(about->Control(IDOK), Qt::LeftButton); },
        [](TWindow* about) { QTest::keyClick(about->Control(IDOK), Qt::Key_Return); },
        [](TWindow* about) { QTest::keyClick(about->Control(IDOK), Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        bool checked = false;
        // Each pass queues its own action. checked is a local of that pass, and the action runs
        // inside SendCommand.
        Seam.ModalActions.push_back([&](HWND about) {
            EXPECT_EQ(GetDlgItemText(about, AboutIds::ProductName, 40), "The Tallycrate");
            EXPECT_EQ(GetDlgItemText(about, AboutIds::Version, 40), "Version 2.0");
            EXPECT_EQ(GetDlgItemText(about, AboutIds::Notice, 40), "Free to use and share");
            EXPECT_FALSE(GetDlgItemText(about, AboutIds::MakerLine1, 40).empty());
            EXPECT_FALSE(GetDlgItemText(about, AboutIds::MakerLine2, 40).empty());
            EXPECT_EQ(Background(about), Rgb(0, 0, 128));
            checked = true;
            close(about);
        });
        SendCommand(Calc(), Cmd::About);
        EXPECT_TRUE(checked);
        // Each box used exactly its own action.
        EXPECT_TRUE(Seam.ModalActions.empty());
    }
    EXPECT_EQ(Seam.HelpCalls.size(), 3u); // HELP_QUIT as each box went
    EXPECT_EQ(Seam.HelpCalls.back().Command, HELP_QUIT);
}

TEST_F(CalcWindowTest, HelpOpensAtContentsAndKeywordsAndQuitsWithAModule)
{
    // The help file is copied into C:\WINDOWS so the viewer can load it.
    std::filesystem::copy_file(std::string(TC_SOURCE_DIR) + "/resources/derav.hlp", Host("WINDOWS/derav.hlp"));
    SendCommand(Calc(), Cmd::HelpContents);
    ASSERT_EQ(Seam.HelpCalls.size(), 1u);
    EXPECT_EQ(Seam.HelpCalls[0].File, "derav.hlp");
    EXPECT_EQ(Seam.HelpCalls[0].Command, HELP_CONTENTS);
    ASSERT_NE(HelpViewer(), nullptr);
    auto* text = HelpViewer()->findChild<QTextBrowser*>("help-text");
    EXPECT_TRUE(text->toPlainText().contains("Rade Revur Idized"));

    SendCommand(Calc(), Cmd::HelpFileLocater);
    EXPECT_EQ(Seam.HelpCalls.back().Command, HELP_KEY);
    EXPECT_EQ(Seam.HelpCalls.back().Keyword, "File Locater");
    EXPECT_TRUE(text->toPlainText().startsWith("File Locater"));
    // Only the calculator is open, because the keyword opened a help topic, not the tool.
    EXPECT_EQ(LiveWindows().size(), 1u); // the topic, not the tool

    TWindow* module = OpenTestModule();
    // Escape closes the module. The posted and deferred-delete events are flushed so its closing
    // work runs before the check.
    QTest::keyClick(module, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Seam.HelpCalls.back().Command, HELP_QUIT);
    EXPECT_TRUE(HelpViewer() == nullptr || !HelpViewer()->isVisible());
}

TEST_F(CalcWindowTest, MissingHelpFileIsToldInTheViewer)
{
    // No help file was copied, so the viewer reports that it is missing.
    SendCommand(Calc(), Cmd::HelpRadeRevurIdized);
    ASSERT_NE(HelpViewer(), nullptr);
    EXPECT_TRUE(HelpViewer()->findChild<QTextBrowser*>("help-text")->toPlainText().contains("could not be found"));
}

TEST_F(CalcWindowTest, ExitClosesEveryModuleAndTheProgram)
{
    OpenTestModule();
    OpenTestModule();
    // The calculator plus the two modules.
    EXPECT_EQ(LiveWindows().size(), 3u);
    SendCommand(Calc(), Cmd::Exit);
    // Deferred deletes are flushed so the closed windows are gone before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(LiveWindows().empty());
    EXPECT_EQ(App->MainWindow, nullptr);
    // At least three help calls are made as the windows close.
    EXPECT_GE(Seam.HelpCalls.size(), 3u);
}

} // namespace
