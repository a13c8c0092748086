/*
 * Gives each test its own disk. SetUp makes a unique temporary folder, uses its "c" subfolder as
 * drive C: with a WINDOWS directory, and points the program's environment and the dos path layer
 * at it. The other helpers turn C:-relative paths into host paths under that folder, and TearDown
 * deletes the whole tree.
 */
#include "tests/support/temp_world.h"

#include "platform/dos/dos_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

void TTempWorld::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "tallycrate-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern then names the folder it made. If it fails,
    // the fatal assertion leaves SetUp before any variable is set.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Root = pattern;
    DriveC = Root + "/c";
    fs::create_directories(DriveC + "/WINDOWS");
    setenv("TALLYCRATE_WINDIR", (DriveC + "/WINDOWS").c_str(), 1);
    setenv("TALLYCRATE_DRIVES", ("C=" + DriveC).c_str(), 1);
    dos::Configure({{'C', DriveC}}, DriveC);
}

void TTempWorld::TearDown()
{
    std::error_code ignored;
    // Gives the owner full rights on the root again before removal, so remove_all can enter it.
    // Errors from both calls are swallowed.
    fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Root, ignored);
}

std::string TTempWorld::Host(const std::string& relative) const
{
    // An empty path gives the drive root itself, without a trailing slash.
    return relative.empty() ? DriveC : DriveC + "/" + relative;
}

void TTempWorld::WriteFile(const std::string& relative, const std::string& bytes) const
{
    // Missing parent folders are made first, so "DATA/book.doc" works on a fresh drive.
    fs::create_directories(fs::path(Host(relative)).parent_path());
    std::ofstream out(Host(relative), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TTempWorld::ReadFile(const std::string& relative) const
{
    std::ifstream in(Host(relative), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TTempWorld::Exists(const std::string& relative) const { return fs::exists(Host(relative)); }

void TTempWorld::MakeDir(const std::string& relative) const { fs::create_directories(Host(relative)); }

void TTempWorld::SetMTime(const std::string& relative, std::time_t when) const
{
    // Access time and modification time both get the same whole second.
    const timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, Host(relative).c_str(), times, 0);
}

std::time_t TTempWorld::MTime(const std::string& relative) const
{
    struct stat info{};
    // If stat fails, info stays zeroed, so a missing file reads as time 0.
    stat(Host(relative).c_str(), &info);
    return info.st_mtime;
}
