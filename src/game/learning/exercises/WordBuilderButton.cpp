/*
 * Lets a tile be tapped once, until the answer line gives it back, and sends the tile itself along
 * with the event.
 */
#include "game/learning/exercises/WordBuilderButton.h"

#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(WordBuilderButton);

void WordBuilderButton::OnCreate() {
    button.OnTap(this, &WordBuilderButton::Select);
}

void WordBuilderButton::Initialize(std::string_view content, bool answerInTargetLanguage) const {
    contentText.SetAll(content, answerInTargetLanguage);
    self.SetAlpha(0);
}

void WordBuilderButton::Select() {
    AudioEvents::FirePlaySfx(sfxButtonTap, 0);
    // Comes before the event, whose listeners take a disabled button to mean a placed tile. It
    // also keeps a second tap from placing the chunk twice.
    button.SetInteractable(false);
    AdventureEvents::FireWordBuilderButtonSelect(this);
}

}  // namespace Tessal
