/*
 * Fades a page in with its opening sound, fires the event for an opened page, and destroys the
 * page on closing.
 */
#include "game/platform/shell/PlatformPage.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(PlatformPage);

void PlatformPage::Initialize(bool gameActive) {
    isGameActive = gameActive;
    // Hidden at once, because FadeIn waits for the end of the frame before it touches the alpha.
    cg.SetAlpha(0);
    StartRoutine(FadeIn());
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

Routine PlatformPage::FadeIn() {
    co_await EndOfFrame();
    co_await cg.FadeTo(1, FadeSeconds);
}

void PlatformPage::Open() {
    PlatformEvents::FirePageOpened(Ref<PlatformPage>(this));
}

void PlatformPage::Close() {
    Destroy();
}

}  // namespace Tessal
