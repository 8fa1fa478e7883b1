#include "game/platform/profile/LongStatContainer.h"

#include "engine/time/Time.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {
namespace {

constexpr float StartDelay = 1;
constexpr float CountSeconds = 1.5f;

}  // namespace

TESSAL_COMPONENT(LongStatContainer);

void LongStatContainer::Initialize(int targetCount, int startingCount, bool playSfx) {
    counterText.SetText(startingCount);
    if (startingCount < targetCount) StartRoutine(CountUp(startingCount, targetCount, playSfx));
}

Routine LongStatContainer::CountUp(int from, int to, bool playSfx) {
    // Each tick is timed from the start, so that waiting whole frames for one does not put off the ones after it.
    const double start = Time::Now();
    const double tickDelay = CountSeconds / static_cast<double>(to - from);
    const auto dueAt = [&](int count) { return start + StartDelay + tickDelay * (count - from); };
    for (int count = from; count < to;) {
        co_await Seconds(static_cast<float>(dueAt(count) - Time::Now()));
        // A frame longer than a tick takes in every tick that fell due in it.
        while (count < to && dueAt(count) <= Time::Now() + Time::Tolerance) {
            if (playSfx) AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
            ++count;
        }
        counterText.SetText(count);
    }
}

}  // namespace Tessal
