/*
 * Recolours one image when the clock changes, from the phase of day and how far that phase has
 * run. The subscription is made in OnCreate, but clock changes are ignored until OnStart sets the
 * flag and applies the first tint.
 */
#include "engine/View.h"
#include "game/core/App.h"
#include "game/core/clock/TimeManager.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

namespace {

constexpr Color NightBlue{0, 0, 0.415f};
constexpr Color DawnRed{0.415f, 0.1f, 0};
constexpr Color DuskPurple{0.415f, 0, 0.3722f};

// Two straight fades joined at the half: a completion of 0.75 gives Lerp(middle, end, 0.5).
Color Blend(Color start, Color middle, Color end, float completion) {
    if (completion <= 0.5f) return Lerp(start, middle, Clamp01(2 * completion));
    return Lerp(middle, end, Clamp01(2 * (completion - 0.5f)));
}

Color TintAt(const TimeManager& time) {
    using App::Colors::White;
    const float completion = time.GetTimeOfDayCompletion();
    switch (time.GetTimeOfDay()) {
        case TimeManager::TimeOfDay::Night: return Lerp(White, NightBlue, 0.5f);
        // Dawn begins at the night's tint and ends at plain white; halfway it is a quarter
        // DawnRed. Dusk runs from white back to the night's tint, so neither jumps where it meets
        // Night.
        case TimeManager::TimeOfDay::Dawn:
            return Lerp(White, Blend(NightBlue, DawnRed, White, completion), 0.5f * (1 - completion));
        case TimeManager::TimeOfDay::Dusk:
            return Lerp(White, Blend(White, DuskPurple, NightBlue, completion), 0.5f * completion);
        case TimeManager::TimeOfDay::Day: break;
    }
    return App::Colors::AmbientDay;
}

}  // namespace

/// Tints a picture or a figure by the time of day.
class ThingLighting : public Component {
    void OnCreate() override { Subscribe(AdventureEvents::OnClockChange, &ThingLighting::UpdateAmbientColour); }

    void OnStart() override {
        initialized = true;
        UpdateAmbientColour();
    }

    void UpdateAmbientColour() {
        if (initialized) thingRenderer.SetColor(TintAt(*App::time));
    }

    Image thingRenderer{this, "thingRenderer"};

    bool initialized = false;
};

TESSAL_COMPONENT(ThingLighting);

}  // namespace Tessal
