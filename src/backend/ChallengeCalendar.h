#pragma once

#include <string>

#include "base/DateTime.h"

/// Every UTC month is one challenge.
namespace Tessal::ChallengeCalendar {

inline std::string Tag(DateTime time) {
    return time.ToUtc().Format("yyyy-MM");
}

/// Whether stars count towards the month's challenge.
inline bool IsActive(DateTime time) {
    constexpr int LastDay = 25;
    return time.ToUtc().Day() <= LastDay;
}

}  // namespace Tessal::ChallengeCalendar
