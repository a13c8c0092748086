// The file locater's walk over a folder (default /usr) with "*.SO", result list
// filled offscreen, side by side with `find DIR -iname '*.so'`, paired run by run;
// then file maintenance listing a folder of 20,000 files.
//   bench_locater [--dir /usr] [--runs 7] [--files 20000]
#include "app/calc_app.h"
#include "bench/bench_timing.h"
#include "app/calc_globals.h"
#include "filetools/filetools_commands.h"
#include "platform/dos/dos_paths.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/support/recording_seam.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Output and errors go to /dev/null, so printing does not add to find's time.
double RunFind(const std::string& dir) { return TimeShell("find '" + dir + "' -iname '*.so' > /dev/null 2>&1"); }


} // namespace

int main(int argc, char** argv)
{
    std::string dir = "/usr";
    int runs = 7;
    int files = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dir")
            dir = argv[i + 1];
        else if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (option == "--files")
            files = std::atoi(argv[i + 1]);
    }
    // The offscreen platform is set before the app object is built, so no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string windir = std::filesystem::temp_directory_path() / "tallycrate-bench-locater";
    std::filesystem::create_directories(windir);
    setenv("TALLYCRATE_WINDIR", windir.c_str(), 1);
    TCalcApp app(argc, argv);
    TRecordingSeam seam;
    app.InitInstance();
    RegisterFileToolsCommands();

    std::vector<double> ratios;
    int found = 0;
    for (int run = 0; run < runs; ++run) {
        dos::Configure({{'Z', dir}}, dir);
        double ours = 0;
        // The action times only the OK click, counts the result list, and closes the window with
        // IDCANCEL.
        seam.ModalActions.push_back([&](HWND find) {
            qobject_cast<QLineEdit*>(find->Control(FindIds::FileSpec))->setText("*.SO");
            const double start = Now();
            qobject_cast<QAbstractButton*>(find->Control(IDOK))->click();
            ours = Now() - start;
            found = ListGetCount(find, FindIds::Results);
            find->done(IDCANCEL);
        });
        // Odd runs open the locater first and then run find, using the comma operator; even runs
        // run find first and open the locater on the next line.
        const double theirs = run % 2 ? (SendCommand(MainWnd, Cmd::FileLocater), RunFind(dir))
                                      : RunFind(dir);
        if (run % 2 == 0)
            SendCommand(MainWnd, Cmd::FileLocater);
        // Below 1 means the locater took less time: 0.6 s against 1.0 s gives 0.60.
        ratios.push_back(ours / theirs);
        std::printf("run %d: locater %.3f s (%d found), find %.3f s, ratio %.2f\n", run + 1, ours, found, theirs,
                    ratios.back());
    }
    std::printf("median ratio locater/find time: %.2f (goal at most 0.8)\n\n", Median(ratios));

    const std::filesystem::path many = std::filesystem::temp_directory_path() / "tallycrate-bench-many";
    std::filesystem::remove_all(many);
    std::filesystem::create_directories(many);
    for (int i = 0; i < files; ++i)
        std::ofstream(many / ("file" + std::to_string(i) + ".txt"));
    // The current folder is set to the many-files folder, so the directory window lists it.
    dos::Configure({{'Z', "/"}}, many.string());
    std::vector<double> listings;
    for (int run = 0; run < runs; ++run) {
        const double start = Now();
        // The time covers opening the window and filling its list; the newest live window is that
        // window, and it is closed after counting.
        SendCommand(MainWnd, Cmd::DirectoryStuff);
        listings.push_back(Now() - start);
        const int count = ListGetCount(LiveWindows().back(), DirIds::Files);
        LiveWindows().back()->done(IDCANCEL);
        std::printf("list of %d entries filled in %.3f s\n", count, listings.back());
    }
    std::printf("median: %.3f s\n", Median(listings));
    std::filesystem::remove_all(many);
    return 0;
}
