// Profile (INI) strings in a file of the Windows directory, as the old platform
// kept them: sections and keys match without regard to case, a new section goes
// at the end of the file and a new key at the end of its section, and every other
// line stays as it is. Written with CR LF, read with either line end; every
// write replaces the file whole, so a crash never leaves half a file.
#pragma once

#include <cstddef>
#include <string>

// The value of key in section, cut to bufferSize - 1 characters; def when the
// key or the file is missing. fileName is a bare name in the Windows directory.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t bufferSize,
                                    const std::string& fileName);

// Sets key to value. A null value removes the key; a null key removes the
// section whole. False when the file could not be written.
bool WritePrivateProfileString(const std::string& section, const char* key, const char* value,
                               const std::string& fileName);
