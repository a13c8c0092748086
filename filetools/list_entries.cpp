/*
 * Turns the entry text of a directory list box into actions. Capitals upper-cases a copy,
 * InnerName strips the brackets, and EnterListEntry tells drive, parent and subdirectory apart by
 * the entry's shape, then changes the current drive or directory.
 */
#include "filetools/list_entries.h"

#include "platform/dos/dos_paths.h"

#include <cctype>

std::string Capitals(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string InnerName(const std::string& entry)
{
    return entry.size() >= 2 ? entry.substr(1, entry.size() - 2) : "";
}

bool EnterListEntry(const std::string& entry)
{
    // The drive test comes first, so "[-c-]" never reaches the generic '[' branch and gets passed
    // to ChDir as a directory name.
    if (entry.size() >= 3 && entry[0] == '[' && entry[1] == '-')
        dos::SetDisk(dos::DriveNumber(static_cast<char>(std::toupper(static_cast<unsigned char>(entry[2])))));
    else if (entry == "[..]")
        dos::ChDir("..");
    else if (entry.find('[') != std::string::npos)
        dos::ChDir(InnerName(entry));
    else
        return false;
    return true;
}
