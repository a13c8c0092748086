// What Ctrl+V types on the calculator: the leading number of a text as the keys
// that would enter it, its digits and point, then the sign key when negative.
//   " -12.5 kg" gives "125" with a point: "12.5", then " " (the sign key).
#pragma once

#include <string>

std::string ClipboardKeys(const std::string& text);
