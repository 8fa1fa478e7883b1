#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessal {

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * TicksPerSecond)};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    /// The parts of "2 days, 3 hours, 4 minutes and 5 seconds", each rounded toward zero.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerSecond / 86400); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

/// An instant, and the zone in which its calendar is read: UTC or the device's. Instants compare and subtract whatever
/// their zones. The default is the start of the year 1, which stands for "never".
class DateTime {
public:
    enum class Zone { Utc, Local };

    DateTime() = default;
    DateTime(Zone zone, int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// The stored form: bit 63 set, and the UTC ticks since the year 1 in bits 0 to 61. It reads back as local time;
    /// 0 is "never".
    static DateTime FromBinary(std::int64_t binary);
    /// "2026-03-14", then optionally " 09:30" or "T09:30:00.250", then optionally "Z" or "+01:00". A text without a
    /// zone is read in `zone`, and the result is always given in it.
    static std::optional<DateTime> Parse(std::string_view text, Zone zone = Zone::Local);
    static int DaysInMonth(int year, int month);

    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToBinary() const;
    DateTime ToUtc() const { return {ticks, Zone::Utc}; }
    DateTime ToLocal() const { return {ticks, Zone::Local}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// Counts calendar days, so the difference of two is right across a change of daylight saving.
    int DayNumber() const;
    /// The day's midnight.
    DateTime Date() const;

    /// Keeps the time of day.
    DateTime AddDays(int days) const;
    /// Keeps the day, as far as the month has it.
    DateTime AddMonths(int months) const;

    /// Knows yyyy, yy, MMMM, MMM, MM, M, dd, d, HH, mm, ss and fff, with English month names. The rest is copied.
    std::string Format(std::string_view pattern) const;
    /// Such as "2026-03-14T08:30:00Z".
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, zone}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks, zone}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    DateTime(std::int64_t ticks, Zone zone) : ticks(ticks), zone(zone) {}
    static DateTime FromWallTicks(std::int64_t wallTicks, Zone zone);
    /// What a clock on the wall in the zone shows, as ticks.
    std::int64_t WallTicks() const;

    std::int64_t ticks = 0;
    Zone zone = Zone::Utc;
};

/// Where DateTime takes the time and the device's zone from. Any thread may read it.
namespace WallClock {

/// From now on the clock shows `now`, and moves only by Advance.
void Set(DateTime now);
/// Does nothing to the real clock.
void Advance(TimeSpan span);
void UseRealTime();
/// Such as "Europe/Madrid". Throws when the zone is unknown.
void SetZone(std::string_view name);

}  // namespace WallClock
}  // namespace Tessal
