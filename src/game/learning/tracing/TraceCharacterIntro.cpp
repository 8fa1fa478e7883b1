/*
 * Turns a tap into a request for the tracing menu and waits for the event that ends the tracing.
 * Show finds the strokes for the question's card and sends them out by event; Done reports the
 * exercise half a second after the completion event.
 */
#include "game/learning/tracing/TraceCharacterIntro.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(TraceCharacterIntro);

void TraceCharacterIntro::Ask() {
    traceButton.OnTap(this, &TraceCharacterIntro::Show);
    Subscribe(EduEvents::OnTraceCharacterComplete, &TraceCharacterIntro::Done);
}

void TraceCharacterIntro::Show() {
    // The flag is never reset, so one exercise opens the menu at most once.
    if (std::exchange(tracing, true)) return;
    // Locked from here on, so that a tap meant for the next question's view cannot land on this one.
    traceButton.SetInteractable(false);
    const FlashCardData& card = *Question().cardData;
    const LanguagePairData& pair = *CurEducation().CurLanguagePairData();
    // Matched by card id; the result is null when the language pair has no entry for this card.
    const auto* character =
        FindIf(pair.drawableCharacters, [&](const auto& entry) { return entry.questionId == card.id; });
    if (!character) {
        throw std::logic_error(fmt::format("No drawing character for card id : {} for language: {}", card.id,
                                           EnumName(pair.targetLanguage)));
    }
    EduEvents::FireOpenTraceCharacterMenu(character, card.nativeText);
}

void TraceCharacterIntro::Done() {
    DelaySeconds(0.5f, [this] { Report(true, false); });
}

}  // namespace Tessal
