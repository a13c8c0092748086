/*
 * Formats and reads numbers in the C locale, whatever locale the thread uses. FormatC switches the
 * calling thread to it for one printf only, ReadLeadingNumber passes it to strtod_l, and
 * ReadLeadingInt16 parses by hand with no locale at all.
 */
#include "engine/c_number.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Switches this thread to the C locale for the lifetime of the object.
class TCLocaleScope {
  public:
    TCLocaleScope() : previous(uselocale(CLocale())) {}
    ~TCLocaleScope() { uselocale(previous); }
    TCLocaleScope(const TCLocaleScope&) = delete;
    TCLocaleScope& operator=(const TCLocaleScope&) = delete;

  private:
    locale_t previous;
};

} // namespace

std::string FormatC(const char* format, ...)
{
    TCLocaleScope scope;
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    // The first pass has a null buffer and only measures. It works on a copy because a va_list can
    // be walked only once.
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

double ReadLeadingNumber(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, CLocale());
}

std::int16_t ReadLeadingInt16(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t\n\r\f\v");
    if (at == std::string::npos)
        return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    std::uint16_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = static_cast<std::uint16_t>(value * 10 + (text[at] - '0'));
    if (negative)
        value = static_cast<std::uint16_t>(-value);
    return static_cast<std::int16_t>(value);
}
