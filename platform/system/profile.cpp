/*
 * Reads and edits INI-style profile files as a list of lines. Each call reads the whole file,
 * looks only at the first section of that name and the first matching key in it, and writes the
 * whole list back through a binary DOS stream. No state is kept between calls.
 */
#include "platform/system/profile.h"

#include "platform/dos/dos_stream.h"
#include "platform/system/windows_dir.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::string ProfilePath(const std::string& fileName)
{
    // A backslash, slash or colon makes the name a path used as given. A bare "win.ini" becomes
    // the Windows directory plus "\win.ini".
    if (fileName.find_first_of("\\/:") != std::string::npos)
        return fileName;
    return GetWindowsDirectory() + "\\" + fileName;
}

std::optional<TLines> ReadLines(const std::string& fileName)
{
    // Binary mode keeps the CR of CR LF, which is removed below, and keeps byte 26 from ending the
    // text.
    auto stream = dos::TDosStream::Open(ProfilePath(fileName), "rb");
    if (!stream)
        return std::nullopt;
    std::string text;
    char chunk[4096];
    while (const std::size_t got = stream->Read(chunk, 1, sizeof chunk))
        text.append(chunk, got);
    TLines lines;
    std::size_t start = 0;
    // A final "\n" adds no empty last line, and "a\r\n\nb" gives "a", "" and "b". An existing
    // empty file gives an empty list, not nullopt.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool WriteLines(const std::string& fileName, const TLines& lines)
{
    std::string text;
    // Every line, the last included, ends in CR LF.
    for (const auto& line : lines)
        text += line + "\r\n";
    auto stream = dos::TDosStream::Open(ProfilePath(fileName), "wb");
    if (!stream)
        return false;
    // The count that Write returns is not checked here; Close reports a failed write and then
    // leaves the old file in place.
    stream->Write(text.data(), 1, text.size());
    return stream->Close();
}

std::optional<std::string> SectionName(const std::string& line)
{
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // Blanks may come before the '['. "[ Fonts ]" gives "Fonts", and with no ']' the rest of the
    // line is the name.
    return Trim(trimmed.substr(1, trimmed.find(']') - 1));
}

std::optional<std::string> KeyName(const std::string& line)
{
    const auto eq = line.find('=');
    // A header line is never a key, even when it holds an '='.
    if (eq == std::string::npos || SectionName(line))
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

// Lines [Header, End) of the first section of that name.
struct TSectionRange {
    std::size_t Header;
    std::size_t End;
};

// A later section with the same name is neither read nor changed. The range runs to the next
// header, so trailing blank lines and comment lines belong to the section.
std::optional<TSectionRange> FindSection(const TLines& lines, const std::string& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !SameIgnoringCase(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return TSectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const TLines& lines, TSectionRange range, const std::string& key)
{
    // The scan starts after the header, and the first matching key wins.
    for (std::size_t i = range.Header + 1; i < range.End; ++i)
        if (const auto name = KeyName(lines[i]); name && SameIgnoringCase(*name, key))
            return i;
    return std::nullopt;
}

std::string Unquote(std::string value)
{
    // Quotes are removed only as a matching pair of one kind: 'x' gives x, while "x' stays as it
    // is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t bufferSize,
                                    const std::string& fileName)
{
    // A zero size gives "", even when def is not empty.
    if (bufferSize == 0)
        return {};
    std::string value = def;
    if (const auto lines = ReadLines(fileName)) {
        if (const auto range = FindSection(*lines, section)) {
            if (const auto line = FindKey(*lines, *range, key)) {
                const std::string& text = (*lines)[*line];
                // The text after the first '=' is trimmed before unquoting, so key = "a b" gives a
                // b.
                value = Unquote(Trim(text.substr(text.find('=') + 1)));
            }
        }
    }
    // With bufferSize 4, "hello" becomes "hel". def is cut the same way.
    return value.substr(0, bufferSize - 1);
}

bool WritePrivateProfileString(const std::string& section, const char* key, const char* value,
                               const std::string& fileName)
{
    // A missing file counts as an empty list, so the first write creates the file.
    TLines lines = ReadLines(fileName).value_or(TLines{});
    const auto range = FindSection(lines, section);
    if (key == nullptr) {
        if (!range)
            return true;
        // Removes the lines from the header up to the next header, blank and comment lines
        // included.
        lines.erase(lines.begin() + static_cast<long>(range->Header),
                    lines.begin() + static_cast<long>(range->End));
        return WriteLines(fileName, lines);
    }
    // The line is written as key=value with the caller's spelling of the key, even when it
    // replaces a key that matched in another case.
    const std::string entry = std::string(key) + "=" + (value ? value : "");
    if (!range) {
        if (value == nullptr)
            return true;
        // No blank line is put before the new section.
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        return WriteLines(fileName, lines);
    }
    if (const auto line = FindKey(lines, *range, key)) {
        if (value == nullptr)
            lines.erase(lines.begin() + static_cast<long>(*line));
        else
            lines[*line] = entry;
        return WriteLines(fileName, lines);
    }
    if (value == nullptr)
        return true;
    // This backs up over trailing blank lines, so a separator before the next section stays after
    // the new key. With "[A]", "x=1", "", "[B]", the new key goes in at 2, right after x=1.
    std::size_t at = range->End;
    while (at > range->Header + 1 && Trim(lines[at - 1]).empty())
        --at;
    lines.insert(lines.begin() + static_cast<long>(at), entry);
    return WriteLines(fileName, lines);
}
