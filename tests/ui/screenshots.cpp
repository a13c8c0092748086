// Renders the program's windows offscreen into PNG files:
//   tc_screenshots DIR
// The calculator in the default scheme and in "&Darth Vader", the About box, and
// the dialogs of the other folders.
#include "app/calc_app.h"
#include "app/calc_globals.h"
#include "convert/convert_commands.h"
#include "filetools/filetools_commands.h"
#include "finance/finance_commands.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/qt/help_window.h"
#include "launcher/launcher_commands.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "tests/support/recording_seam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>

#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace {

// A window with its frame as the desktop would draw none offscreen: the client
// area and the menu bar, which is what the templates lay out.
void Save(QWidget* window, const QString& path)
{
    // Pending layout and paint events are processed first so the grab shows the finished window.
    QApplication::processEvents();
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    // Writes into docs/screenshots when no directory is given.
    const QString out = argc > 1 ? argv[1] : "docs/screenshots";
    // Set before the application object exists, since Qt picks its platform when that object is
    // created.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString windir = QDir::temp().filePath("tallycrate-screenshots");
    // Removing the temporary Windows directory makes each run start without a saved configuration.
    QDir(windir).removeRecursively();
    setenv("TALLYCRATE_WINDIR", windir.toUtf8().constData(), 1);
    QDir().mkpath(out);

    TCalcApp app(argc, argv);
    // Modal dialogs are handed to the actions queued on seam, one per dialog in order; each saves
    // its dialog and ends it with done so SendCommand returns.
    TRecordingSeam seam;
    app.InitInstance();
    Save(MainWnd, out + "/calculator.png");
    SendCommand(MainWnd, 1143);
    Save(MainWnd, out + "/calculator-darth-vader.png");
    SendCommand(MainWnd, 1141);

    seam.ModalActions.push_back([&](HWND about) {
        Save(about, out + "/about.png");
        about->done(IDOK);
    });
    SendCommand(MainWnd, 1349);

    RegisterLauncherCommands();
    seam.ModalActions.push_back([&](HWND dialog) {
        Save(dialog, out + "/add-application.png");
        dialog->done(IDCANCEL);
    });
    SendCommand(MainWnd, 1360);
    seam.ModalActions.push_back([&](HWND dialog) {
        Save(dialog, out + "/delete-application.png");
        dialog->done(IDCANCEL);
    });
    SendCommand(MainWnd, 1361);

    RegisterFinanceCommands();
    // Types the number into control 27 of the main window and clicks the button named id-N in the
    // newest window; a missing button is skipped.
    const auto feed = [&](const char* number, int button) {
        SetDlgItemText(MainWnd, 27, number);
        if (auto* push = LiveWindows().back()->findChild<QPushButton*>(QString("id-%1").arg(button)))
            push->click();
    };
    // Opens a modeless window, feeds each number with its button, then presses button 71 and saves
    // the newest window.
    const auto open = [&](int command, std::vector<std::pair<const char*, int>> inputs, const QString& name) {
        SendCommand(MainWnd, command);
        for (const auto& [number, button] : inputs)
            feed(number, button);
        feed("0", 71); // "&GO"
        Save(LiveWindows().back(), out + "/" + name + ".png");
    };
    open(1350, {{"10000", 98}, {"8", 82}, {"360", 84}, {"500", 79}}, "loan-payment");
    open(1357, {{"1000", 98}, {"7", 82}, {"10", 84}}, "compound-interest");
    open(1358, {{"100", 98}, {"6", 82}, {"10", 84}}, "future-value");
    open(1356, {{"10000", 1633}, {"20", 1634}}, "depreciation");

    RegisterConvertCommands();
    SendCommand(MainWnd, 1352);
    feed("255", 1416);
    Save(LiveWindows().back(), out + "/number-conversions.png");
    SendCommand(MainWnd, 1353);
    feed("212", 1425);
    feed("0", 1416);
    Save(LiveWindows().back(), out + "/temperature.png");
    SendCommand(MainWnd, 1354);
    feed("3", 1416);
    Save(LiveWindows().back(), out + "/metric-standard.png");

    // The file tools on a small tree of their own.
    const QString tree = QDir::temp().filePath("tallycrate-screenshots-tree");
    QDir(tree).removeRecursively();
    for (const char* dir : {"DOS", "GAMES", "WORK/LETTERS"})
        QDir().mkpath(tree + "/" + dir);
    for (const char* file : {"AUTOEXEC.BAT", "CONFIG.SYS", "DOS/EDIT.BAT", "WORK/NOTES.TXT", "WORK/LETTERS/MOM.BAT"}) {
        QFile f(tree + "/" + file);
        f.open(QIODevice::WriteOnly);
        // Each file holds 137 bytes per character of its path, so sizes differ: CONFIG.SYS gives
        // 1370 bytes.
        f.write(QByteArray(137 * static_cast<int>(std::strlen(file)), 'x'));
    }
    // Drive C maps to the tree and Z to the host root, with the tree as current directory.
    dos::Configure({{'C', tree.toStdString()}, {'Z', "/"}}, tree.toStdString());
    RegisterFileToolsCommands();
    SendCommand(MainWnd, 3500);
    Save(LiveWindows().back(), out + "/directory-stuff.png");
    seam.ModalActions.push_back([&](HWND find) {
        SetDlgItemText(find, 3802, "*.BAT");
        if (auto* ok = find->findChild<QPushButton*>("id-1"))
            ok->click();
        Save(find, out + "/file-locater.png");
        find->done(IDCANCEL);
    });
    SendCommand(MainWnd, 1370);

    // A backup script listing two files on C: with targets under Z:\BAK, written into the Windows
    // directory.
    QFile script(windir + "/DAILY.tcb");
    script.open(QIODevice::WriteOnly);
    script.write("[DERAV]\r\nNumFiles=2\r\n[SOURCE]\r\nFile_1=C:\\AUTOEXEC.BAT\r\nFile_2=C:\\WORK\\NOTES.TXT\r\n"
                 "[TARGET]\r\nFile_1=Z:\\BAK\\AUTOEXEC.BAT\r\nFile_2=Z:\\BAK\\NOTES.TXT\r\n");
    script.close();
    dos::ChDir("C:\\");
    seam.ModalActions.push_back([&](HWND backup) {
        if (auto* open = backup->findChild<QPushButton*>("id-3604"))
            open->click();
        Save(backup, out + "/rade-revur-idized.png");
        backup->done(IDCANCEL);
    });
    SendCommand(MainWnd, 1371);
    // The tree is removed once the file tools have been captured.
    QDir(tree).removeRecursively();

    // The help file is copied in before the help command; the viewer is saved only if one opened.
    QFile::copy(QString(TC_SOURCE_DIR) + "/resources/derav.hlp", windir + "/derav.hlp");
    SendCommand(MainWnd, 4003);
    if (QWidget* help = HelpViewer())
        Save(help, out + "/help.png");
    return 0;
}
