// The copy routine side by side with `cp --preserve=timestamps`, paired run by run:
// a large file (1 GiB by default) and a tree of 5,000 small files. Prints MB/s of
// each run and the median of the ratios ours / cp (above 1: ours is faster).
//   bench_copy [--dir DIR] [--runs N] [--mib N] [--files N]
#include "bench/bench_timing.h"
#include "filetools/copy_routine.h"
#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_stream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Dir is where the work folder is made, Runs is the number of paired runs for each comparison, MiB
// is the large file's size and Files is the number of small files in the tree.
struct TOptions {
    std::string Dir = "/var/tmp";
    int Runs = 11;
    std::size_t MiB = 1024;
    int Files = 5000;
};

TOptions ParseOptions(int argc, char** argv)
{
    TOptions options;
    // Options come as name/value pairs. The loop steps by two and stops when no value follows, so
    // a trailing name is ignored, an unknown name skips its value, and atoi gives 0 for a value
    // with no digits.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--dir")
            options.Dir = argv[i + 1];
        else if (name == "--runs")
            options.Runs = std::atoi(argv[i + 1]);
        else if (name == "--mib")
            options.MiB = static_cast<std::size_t>(std::atol(argv[i + 1]));
        else if (name == "--files")
            options.Files = std::atoi(argv[i + 1]);
    }
    return options;
}

// Wall time from the steady clock around one call.
double Seconds(const std::function<void()>& work)
{
    const double start = Now();
    work();
    return Now() - start;
}

void RunCp(const std::vector<std::string>& args)
{
    // The argv holds pointers into args and ends with a null. The strings live until the wait
    // below returns, so cp can read them.
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // A failed spawn, a failed wait or a nonzero exit status ends the whole benchmark, so no time
    // from a failed copy is ever printed.
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) < 0 || status != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
}

// Works only because main maps drive Z to "/": "/var/tmp/x" becomes "Z:/var/tmp/x".
std::string Dos(const fs::path& host) { return "Z:" + host.string(); } // Z: is "/"

void Ours(const fs::path& from, const fs::path& to, TCopyBuffer& buffer)
{
    // Any result other than Copied ends the benchmark.
    if (CopyWithStamp(Dos(from), Dos(to), buffer) != TCopyResult::Copied) {
        std::fprintf(stderr, "copy of %s failed\n", from.c_str());
        std::exit(1);
    }
}

void WriteRandom(const fs::path& path, std::size_t bytes, std::mt19937_64& random)
{
    std::ofstream out(path, std::ios::binary);
    // The block holds 1 << 17 words, which is 1 MiB. It is refilled each pass so the content never
    // repeats, and the last write is cut to the bytes left (3000 bytes is one write of 3000).
    std::vector<std::uint64_t> block(1 << 17);
    while (bytes > 0) {
        for (auto& word : block)
            word = random();
        const std::size_t n = std::min(bytes, block.size() * sizeof(std::uint64_t));
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n));
        bytes -= n;
    }
}


// One pair a run; the order alternates so neither side always runs on a warm cache.
void Compare(const char* title, int runs, double megabytes, const std::function<void()>& clean,
             const std::function<void()>& ours, const std::function<void()>& cp)
{
    std::vector<double> ratios;
    std::printf("%s (%.0f MB)\n", title, megabytes);
    for (int run = 0; run < runs; ++run) {
        // Removing the previous run's copies means both sides write to targets that do not yet
        // exist.
        clean();
        double oursSeconds = 0;
        double cpSeconds = 0;
        if (run % 2 == 0) {
            oursSeconds = Seconds(ours);
            cpSeconds = Seconds(cp);
        } else {
            cpSeconds = Seconds(cp);
            oursSeconds = Seconds(ours);
        }
        // The time ratio cp / ours equals the throughput ratio ours / cp: 2 s for ours and 3 s for
        // cp gives 1.5.
        ratios.push_back(cpSeconds / oursSeconds);
        std::printf("  run %2d: ours %8.1f MB/s   cp %8.1f MB/s   ratio %.3f\n", run + 1,
                    megabytes / oursSeconds, megabytes / cpSeconds, ratios.back());
    }
    std::printf("  median ratio ours/cp throughput: %.3f\n\n", Median(ratios));
    // Removes the last run's copies.
    clean();
}

} // namespace

int main(int argc, char** argv)
{
    const TOptions options = ParseOptions(argc, argv);
    dos::Configure({{'Z', "/"}}, "/");
    const fs::path work = fs::path(options.Dir) / "tallycrate-bench-copy";
    // Clears anything left from an earlier benchmark before starting.
    fs::remove_all(work);
    fs::create_directories(work);
    // The fixed seed makes the file sizes and contents the same on every run of the benchmark.
    std::mt19937_64 random(7);
    // One buffer is allocated once and reused for every copy; if allocation fails the program
    // exits with 1.
    TCopyBuffer buffer;
    if (!buffer.Allocate())
        return 1;

    const fs::path big = work / "big.bin";
    WriteRandom(big, options.MiB << 20, random);
    // Sizes are shown in decimal MB, so 1024 MiB is printed as 1074 MB.
    Compare("one large file", options.Runs, static_cast<double>(options.MiB << 20) / 1e6,
            [&] { fs::remove(work / "ours.bin"); fs::remove(work / "cp.bin"); },
            [&] { Ours(big, work / "ours.bin", buffer); },
            [&] { RunCp({"cp", "--preserve=timestamps", big, work / "cp.bin"}); });
    fs::remove(big);

    const fs::path tree = work / "tree";
    std::vector<fs::path> files;
    std::vector<fs::path> dirs;
    // Sizes are drawn uniformly from 200 to 16000 bytes inclusive.
    std::uniform_int_distribution<std::size_t> size(200, 16000);
    double treeBytes = 0;
    for (int i = 0; i < options.Files; ++i) {
        // Files go 100 to a folder: files 0 to 99 in d0, file 250 in d2.
        const fs::path dir = tree / ("d" + std::to_string(i / 100));
        // create_directories returns true only when it makes the folder, so each folder is listed
        // once, in creation order.
        if (fs::create_directories(dir))
            dirs.push_back(fs::relative(dir, tree));
        // Paths are kept relative to the tree so they can be re-rooted under the ours folder.
        files.push_back(fs::relative(dir / ("f" + std::to_string(i) + ".dat"), tree));
        const std::size_t bytes = size(random);
        WriteRandom(tree / files.back(), bytes, random);
        treeBytes += static_cast<double>(bytes);
    }
    Compare("tree of small files", options.Runs, treeBytes / 1e6,
            [&] { fs::remove_all(work / "ours"); fs::remove_all(work / "cp"); },
            [&] {
                // The root and every folder are made before any file is copied into them, parents
                // before children.
                dos::MkDir(Dos(work / "ours"));
                for (const fs::path& dir : dirs)
                    dos::MkDir(Dos(work / "ours" / dir));
                for (const fs::path& file : files)
                    Ours(tree / file, work / "ours" / file, buffer);
            },
            [&] { RunCp({"cp", "-r", "--preserve=timestamps", tree, work / "cp"}); });
    fs::remove_all(work);
    return 0;
}
