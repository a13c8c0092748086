/*
 * Splits help text into topics, finds a topic by title or keyword, and locates the help file on
 * the host. ParseHelpFile only separates each topic's title, keywords and body lines. The
 * paragraph, list and link markup stays in Lines for the caller to read.
 */
#include "platform/system/help_file.h"

#include "platform/system/windows_dir.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // Spaces, tabs and CR are stripped at both ends, and an all-blank string gives "".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsFile(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

const THelpTopic* THelpFile::FindKeyword(const std::string& keyword) const
{
    // Topics are tried in file order, each by its title before its keywords. The first topic that
    // matches wins, even when a later topic's title matches.
    for (const THelpTopic& topic : Topics) {
        if (SameIgnoringCase(topic.Title, keyword))
            return &topic;
        for (const std::string& word : topic.Keywords)
            if (SameIgnoringCase(word, keyword))
                return &topic;
    }
    return nullptr;
}

THelpFile ParseHelpFile(const std::string& text)
{
    THelpFile file;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A "#" line is skipped anywhere, even inside a topic's body.
        if (line.starts_with("#"))
            continue;
        // The space is required, so "==Title" is a body line. "== Copy Files " gives the title
        // "Copy Files".
        if (line.starts_with("== ")) {
            file.Topics.push_back({Trim(line.substr(3)), {}, {}});
            continue;
        }
        // Text before the first title is dropped.
        if (file.Topics.empty())
            continue;
        THelpTopic& topic = file.Topics.back();
        // A keywords line counts only before the topic's first body line; after that it is body
        // text. "keywords: Directory Stuff; ; Copy" gives two keywords.
        if (topic.Lines.empty() && line.starts_with("keywords:")) {
            std::istringstream words(line.substr(9));
            std::string word;
            while (std::getline(words, word, ';'))
                if (!Trim(word).empty())
                    topic.Keywords.push_back(Trim(word));
            continue;
        }
        topic.Lines.push_back(line);
    }
    return file;
}

std::string FindHelpFile(const std::string& name, const std::vector<std::string>& programDirs)
{
    std::vector<std::string> candidates{WindowsHostDir() + "/" + name};
    for (const std::string& dir : programDirs)
        candidates.push_back(dir + "/" + name);
    // stat follows links and only a regular file counts. The Windows directory wins over every
    // program folder, and the program folders are tried in the order given.
    for (const std::string& path : candidates)
        if (IsFile(path))
            return path;
    return {};
}
