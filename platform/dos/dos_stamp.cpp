/*
 * Converts between time_t and packed DOS date and time words in local time. Years are clamped to
 * the 1980 to 2107 range that the seven year bits hold.
 */
#include "platform/dos/dos_stamp.h"

namespace dos {

namespace {
constexpr int kFirstYear = 1980;
// The year field has 7 bits, so offsets 0 to 127 give 1980 to 2107.
constexpr int kLastYear = kFirstYear + 127;
} // namespace

TDosStamp StampFromTime(std::time_t when)
{
    std::tm local{};
    // A time that localtime_r cannot convert, or one before 1980, becomes day 1, month 1, year
    // offset 0, which packs to 0x21.
    if (localtime_r(&when, &local) == nullptr)
        return {0x21, 0};
    const int year = local.tm_year + 1900;
    if (year < kFirstYear)
        return {0x21, 0};
    // After 2107 the stamp is the last one that can be stored: 31 December 2107, 23:59:58.
    if (year > kLastYear)
        return {static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31),
                static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29)};
    TDosStamp stamp;
    stamp.Date = static_cast<std::uint16_t>(((year - kFirstYear) << 9) | ((local.tm_mon + 1) << 5) |
                                            local.tm_mday);
    stamp.Time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                            (local.tm_sec / 2));
    return stamp;
}

std::time_t TimeFromStamp(TDosStamp stamp)
{
    std::tm local{};
    local.tm_year = kFirstYear + (stamp.Date >> 9) - 1900;
    local.tm_mon = ((stamp.Date >> 5) & 0x0F) - 1;
    local.tm_mday = stamp.Date & 0x1F;
    local.tm_hour = stamp.Time >> 11;
    local.tm_min = (stamp.Time >> 5) & 0x3F;
    local.tm_sec = (stamp.Time & 0x1F) * 2;
    // With -1, mktime decides for itself whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace dos
