/*
 * Shows a topic's name and description in a pop-up that fades and slides in, and removes it when
 * closed. Initialize leaves it transparent, so Show has to follow.
 */
#include "game/learning/pages/EduPackDescription.h"

#include "base/Strings.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/learning/curriculum/CategoryData.h"

namespace Tessal {

TESSAL_COMPONENT(EduPackDescription);

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void EduPackDescription::Initialize(const CategoryData& categoryData, bool closeSilently) {
    silentClose = closeSilently;
    closeButton.OnTap(this, &EduPackDescription::Close);
    cg.SetAlpha(0);
    menuCg.SetAlpha(0);
    titleText.SetAll(categoryData.categoryName, true);
    // The description may hold a line break as a backslash and an n, which becomes a real one
    // here.
    descriptionText.SetAll(Strings::ReplaceAll(categoryData.description, "\\n", "\n"), true);
}

void EduPackDescription::Show() const {
    AudioEvents::FirePlayOpenSfx();
    cg.FadeTo(1, FadeSeconds);
    menuCg.FadeTo(1, FadeSeconds).SetDelay(0.25f);
    menuCg.SetOffset({0, transformY});
    menuCg.OffsetTo({}, transformDuration).SetEase(Ease::OutBack);
}

void EduPackDescription::Close() {
    // Further taps during the closing fade do nothing, so the close event fires at most once.
    if (std::exchange(closed, true)) return;
    AudioEvents::FirePlayCloseSfx();
    // Stops an opening fade that is still running, which would otherwise work against the fade
    // out.
    cg.KillTweens();
    cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] {
        Destroy();
        if (!silentClose) AdventureEvents::FirePackDescriptionClose();
    });
}

}  // namespace Tessal
