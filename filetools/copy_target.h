// Where file maintenance copies an entry N for a destination D typed by the user:
//   "A:" gives "A:\N"; "D:\TMP" and "D:\TMP\" give "D:\TMP\N"; "NEW.TXT" gives
//   "NEW.TXT" (a new name in the current directory). A D with a backslash always
//   names a directory.
#pragma once

#include <string>

std::string CopyTargetPath(const std::string& destination, const std::string& name);
