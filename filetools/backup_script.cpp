/*
 * Reads and writes backup scripts as profile files, and checks the names and paths that go into
 * them. ReadScript builds the entries key by key up to NumFiles. WriteScript replaces the sections
 * with the given list. The two helpers turn typed text into a script name or an entry's target.
 */
#include "filetools/backup_script.h"

#include "filetools/list_entries.h"

#include "platform/system/profile.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace {

// Keys count from 1: index 0 is File_1.
std::string Key(std::size_t i) { return "File_" + std::to_string(i + 1); }

// What a DOS file name may hold besides letters and digits.
constexpr std::string_view kNameMarks = "_^$~!#%&-{}@'()";

} // namespace

std::vector<TScriptEntry> ReadScript(const std::string& fileName)
{
    const std::string count = GetPrivateProfileString("DERAV", "NumFiles", "", 5, fileName);
    // A missing, non-numeric or negative count gives an empty list.
    const long n = std::strtol(count.c_str(), nullptr, 10);
    std::vector<TScriptEntry> entries;
    for (long i = 0; i < n; ++i) {
        const std::string key = Key(static_cast<std::size_t>(i));
        entries.push_back({Capitals(GetPrivateProfileString("SOURCE", key, "", 128, fileName)),
                           Capitals(GetPrivateProfileString("TARGET", key, "", 128, fileName))});
    }
    return entries;
}

void WriteScript(const std::string& fileName, const std::vector<TScriptEntry>& entries)
{
    WritePrivateProfileString("SOURCE", nullptr, nullptr, fileName);
    WritePrivateProfileString("TARGET", nullptr, nullptr, fileName);
    WritePrivateProfileString("DERAV", "NumFiles", std::to_string(entries.size()).c_str(), fileName);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        WritePrivateProfileString("SOURCE", Key(i).c_str(), entries[i].Source.c_str(), fileName);
        WritePrivateProfileString("TARGET", Key(i).c_str(), entries[i].Target.c_str(), fileName);
    }
}

std::optional<std::string> CompleteTarget(const std::string& source, const std::string& targetDirectory)
{
    const auto end = source.find_last_not_of('\\');
    if (end == std::string::npos)
        return std::nullopt;
    const auto start = source.find_last_of('\\', end);
    // With no backslash before the name, the whole source up to its trailing backslashes is the
    // name.
    const std::string name = source.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    return targetDirectory + (targetDirectory.ends_with('\\') ? "" : "\\") + name;
}

std::optional<std::string> ScriptNameFromInput(const std::string& typed)
{
    // Leading points are skipped, so "..day.bak" also gives DAY.
    const auto first = typed.find_first_not_of('.');
    if (first == std::string::npos)
        return std::nullopt;
    // With no later point, npos minus first still reaches the end, so "day" gives DAY.
    const std::string name = typed.substr(first, typed.find('.', first) - first);
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && kNameMarks.find(c) == std::string_view::npos)
            return std::nullopt;
    return Capitals(name);
}
