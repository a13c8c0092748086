/*
 * Turns a text's leading number into calculator keys. It skips leading whitespace and takes an
 * optional sign, then digits and at most one point; a minus adds the sign key at the end. "+.5x"
 * gives ".5", and "-." gives nothing because it has no digit.
 */
#include "app/clipboard_keys.h"

#include "engine/calc_engine.h"

std::string ClipboardKeys(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string::npos)
        return {};
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    std::string keys;
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        keys.push_back(c);
    }
    if (!digit)
        return {};
    if (negative)
        keys.push_back(CalcKeys::Sign);
    return keys;
}
