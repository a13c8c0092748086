// Timing helpers the side-by-side benchmarks share.
#pragma once

#include <algorithm>
#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Passed to posix_spawnp so the child gets the current environment.
extern char** environ;

inline double Now()
{
    // Seconds on a steady clock, so changes to the system time do not affect it; only differences
    // between readings have meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds that a shell command line takes.
inline double TimeShell(const std::string& script)
{
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t pid = 0;
    const double start = Now();
    // A spawn failure gives -1 instead of a time.
    if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    int status = 0;
    // The exit status is not checked, so a failing command still returns its time, including shell
    // startup.
    waitpid(pid, &status, 0);
    return Now() - start;
}

// Sorts a copy and needs at least one value; for an even count it returns the upper middle value:
// {1,2,3,4} gives 3.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
