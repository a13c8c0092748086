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
