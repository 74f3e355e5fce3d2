// SPDX-License-Identifier: MIT
// The time texts of the timing lines in Memo1 and of the search's closing row.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

// A moment of the wall clock, as the timing lines of Memo1 use it.
using Moment = std::chrono::system_clock::time_point;

// The default date-time text of the Polish locale: short date "dd.MM.yyyy", a blank and the long
// time "HH:mm:ss"; at exactly midnight the blank and the time are left out. Local time.
std::string DateTimeText(Moment moment);

// An elapsed time in milliseconds as a time of day "HH:mm:ss": whole days are dropped, the
// milliseconds are cut off; a negative time counts as 0.
std::string ElapsedTimeText(std::int64_t milliseconds);

} // namespace engine
