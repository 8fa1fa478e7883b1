/*
 * Works out the calendar from the UTC time since a fixed moment, and answers questions about the
 * phase of day from the result. Initialize sets the clock and starts two routines, one that
 * refreshes it and one that announces minutes of play. The phase queries read just the stored hour
 * and minute, so their answers move only when the clock is updated. Pausing and quitting both
 * process the pending saves.
 */
#include "game/core/clock/TimeManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

// Each length builds on the one before: a game day is 1,440,000 ms or 24 real minutes, a season 12
// real hours and a year two real days.
constexpr float EARTH_MILLISECONDS_PER_MINUTE = TimeManager::EARTH_SECONDS_PER_MINUTE * 1000;
constexpr float EARTH_MILLISECONDS_PER_HOUR = EARTH_MILLISECONDS_PER_MINUTE * TimeManager::GAME_MINUTES_PER_HOUR;
constexpr float EARTH_MILLISECONDS_PER_DAY = EARTH_MILLISECONDS_PER_HOUR * TimeManager::GAME_HOURS_PER_DAY;
constexpr float EARTH_MILLISECONDS_PER_SEASON = EARTH_MILLISECONDS_PER_DAY * TimeManager::GAME_DAYS_PER_SEASON;
constexpr float EARTH_MILLISECONDS_PER_YEAR = EARTH_MILLISECONDS_PER_SEASON * TimeManager::GAME_SEASONS_PER_YEAR;

constexpr float DAWN_START_MINUTE = TimeManager::DAWN_START_HOUR * TimeManager::GAME_MINUTES_PER_HOUR;
constexpr float DAY_START_MINUTE = TimeManager::DAY_START_HOUR * TimeManager::GAME_MINUTES_PER_HOUR;
constexpr float DUSK_START_MINUTE = TimeManager::DUSK_START_HOUR * TimeManager::GAME_MINUTES_PER_HOUR;
constexpr float NIGHT_START_MINUTE = TimeManager::NIGHT_START_HOUR * TimeManager::GAME_MINUTES_PER_HOUR;

/// How many whole `unit`s there are in `milliseconds`, which keeps the rest.
int TakeWhole(float& milliseconds, float unit) {
    // With 90,000 ms and a unit of 60,000 this returns 1 and leaves 30,000 for the next smaller
    // unit, so callers must go from the largest unit down.
    const int count = static_cast<int>(milliseconds / unit);
    milliseconds -= unit * static_cast<float>(count);
    return count;
}

}  // namespace

TESSAL_COMPONENT(TimeManager);

void TimeManager::Clock::UpdateTime(bool silently) {
    const DateTime dawnOfTime(DateTime::Zone::Utc, 2020, 6, 15, 13, 48);
    auto elapsed = static_cast<float>((DateTime::UtcNow() - dawnOfTime).TotalSeconds() * 1000);
    year = TakeWhole(elapsed, EARTH_MILLISECONDS_PER_YEAR);
    season = TakeWhole(elapsed, EARTH_MILLISECONDS_PER_SEASON);
    day = TakeWhole(elapsed, EARTH_MILLISECONDS_PER_DAY);
    // The count of hours is dropped, but the call must stay: it cuts the rest to less than an
    // hour, which keeps the minute below 60.
    TakeWhole(elapsed, EARTH_MILLISECONDS_PER_HOUR);
    // With the hour held here, an update leaves GetTimeOfDay at Day, with a completion from 0.29
    // at minute 0 to 0.43 at minute 59.
    hour = 12;
    minute = TakeWhole(elapsed, EARTH_MILLISECONDS_PER_MINUTE);
    if (!silently) AdventureEvents::FireClockChange();
}

void TimeManager::Initialize() {
    // Without this, a second call would leave two of each routine running and double their events.
    StopAllRoutines();
    clock.UpdateTime(true);
    StartRoutine(UpdateClock());
    StartRoutine(StartMinuteClock());
}

Routine TimeManager::UpdateClock() {
    for (;;) {
        co_await Seconds(EARTH_SECONDS_PER_MINUTE);
        // Reads the time afresh instead of adding a minute, so late or missed passes do not add up
        // to a lag.
        clock.UpdateTime(false);
    }
}

Routine TimeManager::StartMinuteClock() {
    for (;;) {
        // Judged anew on each pass. Outside play it polls every tenth of a second, so a session
        // that starts then gets its first event almost at once, not after a full minute.
        const bool playing = App::IsSessionActive() && App::save && App::save->user;
        if (playing) CommonEvents::FireMinutePassed();
        co_await RealSeconds(playing ? 60 : 0.1f);
    }
}

void TimeManager::OnPause(bool paused) {
    // A program in the background may be ended without warning.
    if (paused && App::save) App::save->ProcessSaves();
}

void TimeManager::OnQuit() {
    if (!App::save) return;
    // What was queued since the timer's last tick would otherwise be lost.
    App::save->ProcessSaves();
    App::save->StopSaveTimer();
}

float TimeManager::CurrentTimeInMinutes() const {
    return static_cast<float>(clock.minute + clock.hour * GAME_MINUTES_PER_HOUR);
}

TimeManager::TimeOfDay TimeManager::GetTimeOfDay() const {
    const auto hour = static_cast<float>(clock.hour);
    if (hour >= NIGHT_START_HOUR || hour < DAWN_START_HOUR) return TimeOfDay::Night;
    if (hour < DAY_START_HOUR) return TimeOfDay::Dawn;
    return hour >= DUSK_START_HOUR ? TimeOfDay::Dusk : TimeOfDay::Day;
}

float TimeManager::GetTimeOfDayCompletion() const {
    // Indexed by TimeOfDay, so the two orders must match. The night's start is repeated to give
    // Dusk an end: 19:30 is (1170 - 1020) / (1320 - 1020) = 0.5.
    constexpr float Starts[] = {NIGHT_START_MINUTE, DAWN_START_MINUTE, DAY_START_MINUTE, DUSK_START_MINUTE,
                                NIGHT_START_MINUTE};
    const auto phase = static_cast<int>(GetTimeOfDay());
    return (CurrentTimeInMinutes() - Starts[phase]) / (Starts[phase + 1] - Starts[phase]);
}

bool TimeManager::IsDay() const {
    return GetTimeOfDay() == TimeOfDay::Day;
}

bool TimeManager::IsDark() const {
    const TimeOfDay phase = GetTimeOfDay();
    const bool secondHalf = GetTimeOfDayCompletion() >= 0.5f;
    // Dark lasts from 19:30, the middle of dusk, until just before 8:00, the middle of dawn.
    return phase == TimeOfDay::Night || phase == (secondHalf ? TimeOfDay::Dusk : TimeOfDay::Dawn);
}

float TimeManager::GetMoonlightCompletion() const {
    if (IsDay()) return 0;
    const float now = CurrentTimeInMinutes();
    // The evening from 17:00 to midnight covers 0 to 0.5, and midnight to 10:00 the other half:
    // 5:00 gives 0.75.
    if (now >= DUSK_START_MINUTE) return (now - DUSK_START_MINUTE) * 0.5f / (GAME_MINUTES_PER_DAY - DUSK_START_MINUTE);
    return now * 0.5f / DAY_START_MINUTE + 0.5f;
}

float TimeManager::GetDaylightCompletion() const {
    if (GetTimeOfDay() == TimeOfDay::Night) return 0;
    // Daylight is full an hour before night, at 21:00, and the cap holds it at 1 from there. Noon
    // gives 360 / 900 = 0.4.
    constexpr float DaylightMinutes = NIGHT_START_MINUTE - GAME_MINUTES_PER_HOUR - DAWN_START_MINUTE;
    return std::min(1.f, (CurrentTimeInMinutes() - DAWN_START_MINUTE) / DaylightMinutes);
}

TimeManager::Season TimeManager::GetSeasonName() const {
    return static_cast<Season>(clock.season);
}

std::string TimeManager::Print() const {
    // The leading zero goes before any number up to 9, so a clock set before the epoch shows "0-1".
    const auto twoDigits = [](int value) { return value <= 9 ? fmt::format("0{}", value) : std::to_string(value); };
    return fmt::format("{}:{} - Day {} of {} - Year {}", twoDigits(clock.hour), twoDigits(clock.minute), clock.day,
                       EnumName(GetSeasonName()), clock.year);
}

}  // namespace Tessal
