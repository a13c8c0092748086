// A backup run over 10,000 up-to-date entries side by side with
// `rsync -a --dry-run` over the same tree, then a run that copies 1,000 changed
// small files side by side with `rsync -a`. Paired run by run; prints the ratios.
//   bench_backup [--dir /var/tmp] [--runs 7] [--entries 10000] [--changed 1000]
#include "bench/bench_timing.h"
#include "filetools/backup_run.h"
#include "platform/dos/dos_paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
namespace {

// Rewrites the file and sets its modification time to 1000000000 + round * 10 seconds while
// leaving the access time alone, so every round both tools see it as changed.
void Touch(const fs::path& file, int round)
{
    std::ofstream(file, std::ios::trunc) << "changed " << round << "\n";
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000 + round * 10, 0}};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

} // namespace

int main(int argc, char** argv)
{
    std::string base = "/var/tmp";
    int runs = 7;
    int count = 10000;
    int changed = 1000;
    // Options are read in pairs: unknown names are skipped and a trailing option without a value
    // is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dir")
            base = argv[i + 1];
        else if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (option == "--entries")
            count = std::atoi(argv[i + 1]);
        else if (option == "--changed")
            changed = std::atoi(argv[i + 1]);
    }
    const fs::path work = fs::path(base) / "tallycrate-bench-backup";
    // Leftovers from an earlier run are removed so every run starts from the same tree.
    fs::remove_all(work);
    for (const char* dir : {"src", "ours", "theirs"})
        fs::create_directories(work / dir);
    for (int i = 0; i < count; ++i)
        std::ofstream(work / "src" / ("f" + std::to_string(i) + ".dat")) << "file " << i << "\n";
    const std::string w = work.string();
    // Two identical copies give both tools an up-to-date destination for the first series; the
    // time taken is discarded.
    TimeShell("cp -a '" + w + "/src/.' '" + w + "/ours/' && cp -a '" + w + "/src/.' '" + w + "/theirs/'");
    // Drive Z maps to the root, so "Z:" followed by an absolute path names the same file for the
    // backup code.
    dos::Configure({{'Z', "/"}}, "/");

    std::vector<TScriptEntry> entries;
    for (int i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i) + ".dat";
        entries.push_back({"Z:" + (work / "src" / name).string(), "Z:" + (work / "ours" / name).string()});
    }
    TCopyBuffer buffer;
    buffer.Allocate();
    TRunEvents events;
    // Each file the run copies goes through the single shared buffer; the per-file result is
    // thrown away.
    events.Copy = [&](const std::string& from, const std::string& to) {
        TCopyResult result;
        return CopyForRun(from, to, buffer, result);
    };

    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        const double start = Now();
        // Only RunEntries is timed here, while the rsync time includes starting the shell.
        const TRunResult result = RunEntries(entries, TDirection::Backup, events);
        const double ours = Now() - start;
        const double theirs = TimeShell("rsync -a --dry-run '" + w + "/src/' '" + w + "/theirs/' > /dev/null");
        // A ratio below 1 means the backup run was faster than rsync.
        ratios.push_back(ours / theirs);
        std::printf("up to date: ours %.3f s (%s), rsync --dry-run %.3f s, ratio %.2f\n", ours, result.Text.c_str(),
                    theirs, ratios.back());
    }
    std::printf("median ratio (goal at most 0.5): %.2f\n\n", Median(ratios));

    ratios.clear();
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < changed; ++i)
            Touch(work / "src" / ("f" + std::to_string(i * (count / changed)) + ".dat"), run);
        const double start = Now();
        const TRunResult result = RunEntries(entries, TDirection::Backup, events);
        const double ours = Now() - start;
        // rsync copies the same touched files into its own tree, so both sides copy the same
        // amount in each round.
        const double theirs = TimeShell("rsync -a '" + w + "/src/' '" + w + "/theirs/'");
        ratios.push_back(ours / theirs);
        std::printf("%d copied: ours %.3f s, rsync %.3f s, ratio %.2f\n", result.Copied, ours, theirs, ratios.back());
    }
    std::printf("median ratio: %.2f\n", Median(ratios));
    // The working tree is removed once both series are printed.
    fs::remove_all(work);
    return 0;
}
