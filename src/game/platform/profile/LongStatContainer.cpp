#include "game/platform/profile/LongStatContainer.h"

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
    const float tickDelay = CountSeconds / static_cast<float>(to - from);
    for (int count = from; count < to; counterText.SetText(++count)) {
        co_await Seconds(count == from ? StartDelay : tickDelay);
        if (playSfx) AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    }
}

}  // namespace Tessal
