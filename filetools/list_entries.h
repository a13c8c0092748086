// The entries of a directory list box, as the file tools read them: "[sub]" for a
// subdirectory, "[..]" for the parent, "[-c-]" for a drive, a file by its name.
#pragma once

#include <string>

std::string Capitals(std::string text);
// "[sub]" gives "sub".
std::string InnerName(const std::string& entry);
// A double-click on an entry: a drive becomes current, "[..]" and a
// subdirectory are entered. False for a file, which moves nothing.
bool EnterListEntry(const std::string& entry);
