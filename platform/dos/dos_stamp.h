// DOS date and time words, the packed stamps of a file's last write, in local time.
// date: day bits 0-4, month bits 5-8, year - 1980 bits 9-15.
// time: seconds / 2 bits 0-4, minutes bits 5-10, hours bits 11-15.
#pragma once

#include <cstdint>
#include <ctime>

namespace dos {

struct TDosStamp {
    std::uint16_t Date = 0;
    std::uint16_t Time = 0;
    friend bool operator==(const TDosStamp&, const TDosStamp&) = default;
};

// Times before 1980 read as 1 January 1980 00:00, times after 2107 as its last second.
TDosStamp StampFromTime(std::time_t when);
std::time_t TimeFromStamp(TDosStamp stamp);

} // namespace dos
