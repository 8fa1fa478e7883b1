/*
 * Holds an instant as UTC ticks of 100 ns counted from 1 January of year 1, with a zone that
 * decides how it is shown. Calendar work goes through wall ticks, the reading of a clock in that
 * zone: `WallTicks` adds the zone's offset, the fields and day arithmetic use the result, and
 * `FromWallTicks` takes the offset off again. The device's zone and the simulated time are shared
 * by the whole process, the first under `zoneMutex` and the second as an atomic. Changing the zone
 * changes how existing local times read, not the instants they hold.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fmt/core.h>
#include <unicode/timezone.h>

namespace Tessal {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerSecond * 86400;
// Days from 1 January of year 1 to 1 January 1970, the shift between day numbers here and those of
// `chrono`.
constexpr int UnixEpochDay = 719'162;
constexpr std::int64_t UnixEpochTicks = UnixEpochDay * TicksPerDay;
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
// Marks that no time is simulated. It is negative because zero is a real value, the ticks of a
// default `DateTime`.
constexpr std::int64_t RealTime = -1;

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

std::atomic<std::int64_t> simulatedTicks = RealTime;
std::mutex zoneMutex;

// Hold `zoneMutex` while using the result, as `SetZone` replaces the object behind it. The
// system's zone is looked up once, on first use.
std::unique_ptr<icu::TimeZone>& DeviceZone() {
    static std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    return zone;
}

/// How far the device's zone is ahead of UTC at an instant or, with `isWallTime`, at a reading of its clocks.
std::int64_t ZoneOffset(std::int64_t ticks, bool isWallTime) {
    const std::scoped_lock lock(zoneMutex);
    int standard = 0;
    int daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    const auto milliseconds = static_cast<UDate>((ticks - UnixEpochTicks) / TicksPerMillisecond);
    DeviceZone()->getOffset(milliseconds, isWallTime, standard, daylight, status);
    // New York in summer has -5 hours standard and +1 daylight, which makes -4 hours.
    return std::int64_t{standard + daylight} * TicksPerMillisecond;
}

chrono::year_month_day Calendar(int dayNumber) {
    return chrono::sys_days(chrono::days(dayNumber - UnixEpochDay));
}

std::int64_t MidnightTicks(int year, int month, int day) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    return (date.time_since_epoch().count() + UnixEpochDay) * TicksPerDay;
}

/// Takes a text apart from the front.
struct Scanner {
    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Takes exactly `count` characters; a shorter rest fails because the parse ends too early.
    // After any failure it returns `low`, so the caller can go on calculating with a value in
    // range and check `valid` once at the end.
    int Digits(std::size_t count, int low, int high) {
        int value = -1;
        const std::string_view digits = rest.substr(0, count);
        rest.remove_prefix(digits.size());
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        valid = valid && end == digits.data() + count && value >= low && value <= high;
        return valid ? value : low;
    }

    int DigitsAfter(char separator, int low, int high) {
        valid = Take(separator) && valid;
        return Digits(2, low, high);
    }

    std::string_view rest;
    bool valid = true;
};

}  // namespace

DateTime::DateTime(Zone zone, int year, int month, int day, int hour, int minute, int second)
    : DateTime(FromWallTicks(
          MidnightTicks(year, month, day) + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond, zone)) {}

// In a zone two hours ahead, a wall reading of 12:00 is stored as 10:00 UTC.
DateTime DateTime::FromWallTicks(std::int64_t wallTicks, Zone zone) {
    return {zone == Zone::Utc ? wallTicks : wallTicks - ZoneOffset(wallTicks, true), zone};
}

std::int64_t DateTime::WallTicks() const {
    // Held at zero, since a default time in a zone behind UTC would otherwise fall before day 0
    // and upset the calendar fields.
    return std::max<std::int64_t>(0, zone == Zone::Utc ? ticks : ticks + ZoneOffset(ticks, false));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    // Reads the atomic once into a local, so that a switch to real time between the test and the
    // return cannot let the marker out as a time.
    if (const std::int64_t ticks = simulatedTicks; ticks != RealTime) return {ticks, Zone::Utc};
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return {UnixEpochTicks + sinceEpoch.count() / 100, Zone::Utc};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Clamps before multiplying, which keeps the product from overflowing and the ticks between
    // zero and the 62 bits that `ToBinary` keeps.
    const std::int64_t held = std::clamp(milliseconds, -UnixEpochTicks / TicksPerMillisecond,
                                         (TicksMask - UnixEpochTicks) / TicksPerMillisecond);
    return {UnixEpochTicks + held * TicksPerMillisecond, Zone::Utc};
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // The zone is not stored: a UTC time saved by `ToBinary` comes back as the same instant, but
    // local.
    return binary == 0 ? DateTime() : DateTime(binary & TicksMask, Zone::Local);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, Zone zone) {
    Scanner scan{text};
    const int year = scan.Digits(4, 1, 9999);
    const int month = scan.DigitsAfter('-', 1, 12);
    // The day's limit depends on the year and month just read, so 2023-02-29 is refused and
    // 2024-02-29 accepted.
    std::int64_t wallTicks = MidnightTicks(year, month, scan.DigitsAfter('-', 1, DaysInMonth(year, month)));

    if (scan.Take('T') || scan.Take(' ')) {
        int seconds = scan.Digits(2, 0, 23) * 3600;
        seconds += scan.DigitsAfter(':', 0, 59) * 60;
        if (scan.Take(':')) seconds += scan.Digits(2, 0, 59);
        wallTicks += seconds * TimeSpan::TicksPerSecond;
        if (scan.Take('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and then 500,000
            // ticks. From the eighth digit on the worth is zero, so further digits are read but
            // add nothing.
            std::int64_t worth = TimeSpan::TicksPerSecond;
            while (scan.rest.find_first_of("0123456789") == 0) wallTicks += scan.Digits(1, 0, 9) * (worth /= 10);
        }
    }

    // Without a "Z" or an offset the text is a wall reading in `zone`. With one, only the ticks
    // are replaced below, and the result still shows itself in `zone`.
    DateTime result = FromWallTicks(wallTicks, zone);
    if (scan.Take('Z')) {
        result.ticks = wallTicks;
    } else if (const int sign = scan.Take('+') ? 1 : scan.Take('-') ? -1 : 0) {
        int minutes = scan.Digits(2, 0, 23) * 60;
        minutes += scan.DigitsAfter(':', 0, 59);
        // "12:00+02:00" is 120 minutes ahead of UTC, so it becomes 10:00 UTC.
        result.ticks = wallTicks - TimeSpan::FromMinutes(sign * minutes).ticks;
    }
    // The one place where failure is reported; text left over also refuses the whole.
    return scan.valid && scan.rest.empty() ? std::optional(result) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ticks - UnixEpochTicks) / TicksPerMillisecond;
}

std::int64_t DateTime::ToBinary() const {
    // Sets the top bit on all but zero, which stays zero so that a default time survives the round
    // trip through `FromBinary`.
    return ticks == 0 ? 0 : (ticks & TicksMask) | std::numeric_limits<std::int64_t>::min();
}

int DateTime::Year() const {
    return int{Calendar(DayNumber()).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{Calendar(DayNumber()).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{Calendar(DayNumber()).day()});
}

int DateTime::Hour() const {
    return TimeSpan{WallTicks()}.Hours();
}

int DateTime::Minute() const {
    return TimeSpan{WallTicks()}.Minutes();
}

int DateTime::Second() const {
    return TimeSpan{WallTicks()}.Seconds();
}

int DateTime::DayOfWeek() const {
    // Day 0 was a Monday, so Sunday is 0 and Saturday 6. 1 January 1970 gives 719163 % 7 = 4, a
    // Thursday.
    return (DayNumber() + 1) % 7;
}

int DateTime::DayNumber() const {
    return TimeSpan{WallTicks()}.Days();
}

DateTime DateTime::Date() const {
    // Cuts the wall reading and not the UTC ticks, which would give midnight in UTC.
    return FromWallTicks(DayNumber() * TicksPerDay, zone);
}

DateTime DateTime::AddDays(int days) const {
    // Keeps the time on the clock, so the real span of a day may be 23 or 25 hours where the
    // clocks change.
    return FromWallTicks(WallTicks() + days * TicksPerDay, zone);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0. 31 January 2024 plus one gives 24289, which is year 2024,
    // remainder 1, so February; the day is then cut to 29.
    const int count = Year() * 12 + Month() - 1 + months;
    const int year = count / 12;
    const int month = count % 12 + 1;
    const int day = std::min(Day(), DaysInMonth(year, month));
    return FromWallTicks(MidnightTicks(year, month, day) + WallTicks() % TicksPerDay, zone);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run of one repeated character is one field, and its length is the least width: "d"
        // gives 5 where "dd" gives 05.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        const auto number = [&](std::int64_t value) { return fmt::format("{:0{}}", value, run.size()); };
        switch (run.front()) {
            case 'y': text += number(run.size() == 2 ? Year() % 100 : Year()); break;
            case 'M':
                // Three letters give "Sep"; four or more give the full name, as the longest has
                // nine letters.
                text += run.size() < 3 ? number(Month()) : MonthNames[Month() - 1].substr(0, run.size() == 3 ? 3 : 9);
                break;
            case 'd': text += number(Day()); break;
            case 'H': text += number(Hour()); break;
            case 'm': text += number(Minute()); break;
            case 's': text += number(Second()); break;
            case 'f': text += number(ticks / TicksPerMillisecond % 1000); break;
            // Other characters are copied as they are, such as the "T" and "Z" of `ToIso`. The
            // field letters cannot be escaped.
            default: text += run;
        }
    }
    return text;
}

std::string DateTime::ToIso() const {
    // Converts first, because the "Z" is plain text in the pattern and would be wrong after a
    // local time.
    return ToUtc().Format("yyyy-MM-ddTHH:mm:ssZ");
}

void WallClock::Set(DateTime now) {
    // The clock then stands still at this instant until `Advance` or another `Set`.
    simulatedTicks = (now - DateTime()).ticks;
}

void WallClock::Advance(TimeSpan span) {
    if (simulatedTicks != RealTime) simulatedTicks += span.ticks;
}

void WallClock::UseRealTime() {
    simulatedTicks = RealTime;
}

void WallClock::SetZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unknown name with a special zone and not with null. Throwing here, before the
    // swap, leaves the current zone in place.
    if (*zone == icu::TimeZone::getUnknown()) throw std::invalid_argument(fmt::format("Unknown time zone {}", name));
    const std::scoped_lock lock(zoneMutex);
    DeviceZone() = std::move(zone);
}

}  // namespace Tessal
