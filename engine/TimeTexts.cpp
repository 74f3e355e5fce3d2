// SPDX-License-Identifier: MIT
#include "engine/TimeTexts.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t DayMs = std::int64_t{24} * 60 * 60 * 1000;

} // namespace

// Splits the moment into whole seconds and milliseconds, formats the date in local time, and adds
// the time unless the seconds and the milliseconds all fall exactly on midnight.
std::string DateTimeText(Moment moment) {
    const std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    std::int64_t seconds = ms / 1000;
    std::int64_t fraction = ms % 1000;
    // Division truncates toward zero, so before the epoch the remainder is negative: -1 ms gives
    // seconds 0 and fraction -1, corrected here to seconds -1 and fraction 999.
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    char text[48];
    int n = std::snprintf(text, sizeof text, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    if (tm.tm_hour != 0 || tm.tm_min != 0 || tm.tm_sec != 0 || fraction != 0) {
        n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), " %02d:%02d:%02d", tm.tm_hour,
                           tm.tm_min, tm.tm_sec);
    }
    return std::string(text, static_cast<std::size_t>(n));
}

std::string ElapsedTimeText(std::int64_t milliseconds) {
    if (milliseconds < 0) {
        milliseconds = 0;
    }
    // Whole days are dropped before formatting: 90061000 ms leaves 3661000 ms, which is 3661 s and
    // prints as 01:01:01.
    const std::int64_t inDay = milliseconds % DayMs / 1000;
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(inDay / 3600),
                                static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    return std::string(text, static_cast<std::size_t>(n));
}

} // namespace engine
