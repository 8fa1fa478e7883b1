/*
 * Switches the button of a topic or a unit and tells others about it. SetSelected stores the
 * state, updates the look and hands over to Announce, which differs by kind: a topic's button
 * reports to the focus even when silent, while a unit's then does nothing.
 */
#include "game/learning/pages/PracticeButton.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/pages/CategoryCard.h"
#include "game/learning/pages/UnitContainer.h"

namespace Tessal {

TESSAL_COMPONENT(PracticeCategoryButton);
TESSAL_COMPONENT(PracticeUnitButton);

void PracticeButton::OnCreate() {
    self.As<Button>().OnTap(this, &PracticeButton::ToggleSelect, false);
}

void PracticeButton::SetSelected(bool on, bool silent) {
    // Stored before Announce, since the page reads it through the card to decide whether to add or
    // remove the topic.
    selected = on;
    self.Set("selected", on);
    Announce(silent);
}

void PracticeCategoryButton::Announce(bool silent) const {
    const auto categoryCard = self.GetComponentInParent<CategoryCard>();
    // First, so that the focus already holds the change when the units look at it.
    EduEvents::FirePracticeListChange(categoryCard);
    if (silent) return;
    EduEvents::FireCategorySelected(categoryCard);
    AudioEvents::FirePlayPlatformSfx(selected ? SfxType::Back : SfxType::Next, 0);
}

void PracticeUnitButton::Announce(bool silent) const {
    if (silent) return;
    // The button has to sit inside a UnitContainer, as the result is used without a check.
    const auto unit = self.GetComponentInParent<UnitContainer>()->data;
    AudioEvents::FirePlayPlatformSfx(selected ? SfxType::Next : SfxType::Back, 0);
    selected ? EduEvents::FireUnitSelected(unit) : EduEvents::FireUnitDeselected(unit);
}

}  // namespace Tessal
