/*
 * Fills in one card's texts, progress and buttons, then fades it in. The speech button starts
 * disabled, and a routine polls until the card's clip is loaded. Swapping the character set flips
 * a flag and draws the texts again. Speech and error reports go out as events with the card's id.
 */
#include "game/learning/pages/WordListCard.h"

#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/speech/TextToSpeechManager.h"

namespace Tessal {

TESSAL_COMPONENT(WordListCard);

namespace {

constexpr float MetFill = 0.6f;

// A card with no state gives 0, one that is met but not completed 0.6, and a completed one 1.
float CompletionFill(const FlashCardState* state) {
    return !state ? 0 : state->completed ? 1 : MetFill;
}

}  // namespace

void WordListCard::OnCreate() {
    ttsButton.OnTap(this, [this] { CommonEvents::FirePlayQuestionTts(cardData->id); });
    reportButton.OnTap(this, [this] { CommonEvents::FireOpenQuestionError(cardData->id); });
    characterSwapButton.OnTap(this, &WordListCard::SwapCharacterSet);
}

void WordListCard::Initialize(std::shared_ptr<FlashCardData> card, bool previewMode) {
    cardData = std::move(card);
    RenderCardText();
    completionImage.SetFill(previewMode ? 0 : CompletionFill(cardData->AnswerState()));
    characterSwapButton.SetActive(cardData->HasSecondaryText());
    buttons.SetActive(!previewMode);
    // Only AwaitSpeechClip enables it, so it stays off when there is no speech manager.
    ttsButton.SetInteractable(false);
    if (!previewMode && App::tts) StartRoutine(AwaitSpeechClip());

    self.SetAlpha(0);
    self.FadeTo(1, 0.25f).SetDelay(0.25f);
}

void WordListCard::RenderCardText() const {
    nativeText.SetAll(cardData->nativeText, false);
    nativeContext.SetAll(cardData->nativeContext, false, true);
    targetText.SetAll(showingSecondaryText ? cardData->targetSecondary : cardData->targetPrimary, true);
    targetContext.SetAll(cardData->targetContext, true, true);

    const LanguagePairData* pair = App::CurLanguagePairData();
    // Without a pair the texts are still set, and only the size limits are skipped.
    if (!pair) return;
    nativeText.SetMaxFontSize(pair->maxNativeFontOnWordList);
    targetText.SetMaxFontSize(cardData->categoryData->GetMaxTargetFontOnWordList(*pair, showingSecondaryText));
}

Routine WordListCard::AwaitSpeechClip() {
    // CurEducation throws when no record is loaded, so this must not run for a preview. The id is
    // read once, so the wait stays with the pair that was current at the start.
    const int languageId = CurEducation().curLanguagePairId;
    while (!App::tts->IsQuestionLoaded(languageId, cardData->id)) co_await NextFrame();
    ttsButton.SetInteractable(true);
}

void WordListCard::SwapCharacterSet() {
    showingSecondaryText = !showingSecondaryText;
    RenderCardText();
}

}  // namespace Tessal
