#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessal {

/// The adventure's calendar, in which a minute passes each second. It follows from the UTC time alone, so every device
/// shows the same. It is always the noon hour.
class TimeManager : public Component {
public:
    enum class Season { Winter, Spring, Summer, Fall };
    enum class TimeOfDay { Night, Dawn, Day, Dusk };

    struct Clock {
        Clock() { UpdateTime(true); }
        /// Raises AdventureEvents::OnClockChange unless `silently`.
        void UpdateTime(bool silently);

        int minute = 0;
        int hour = 0;
        int day = 0;
        int season = 0;
        int year = 0;
    };

    static constexpr int GAME_SEASONS_PER_YEAR = 4;
    static constexpr int GAME_DAYS_PER_SEASON = 30;
    static constexpr int GAME_HOURS_PER_DAY = 24;
    static constexpr int GAME_MINUTES_PER_HOUR = 60;
    static constexpr int GAME_MINUTES_PER_DAY = GAME_MINUTES_PER_HOUR * GAME_HOURS_PER_DAY;
    static constexpr float EARTH_SECONDS_PER_MINUTE = 1;

    static constexpr float DAWN_START_HOUR = 6;
    static constexpr float DAY_START_HOUR = 10;
    static constexpr float DUSK_START_HOUR = 17;
    static constexpr float NIGHT_START_HOUR = 22;

    void Initialize();

    float CurrentTimeInMinutes() const;
    TimeOfDay GetTimeOfDay() const;
    /// How far the current time of day has run.
    float GetTimeOfDayCompletion() const;
    bool IsDay() const;
    bool IsDark() const;
    float GetMoonlightCompletion() const;
    float GetDaylightCompletion() const;
    Season GetSeasonName() const;
    /// Such as "12:05 - Day 3 of Summer - Year 998".
    std::string Print() const;

    Clock clock;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
    Routine UpdateClock();
    Routine StartMinuteClock();
};

}  // namespace Tessal
