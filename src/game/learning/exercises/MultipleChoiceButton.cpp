/*
 * Binds one card to an answer button and gives it a separate control for hearing the card. Tapping
 * the answer announces this button, whose card the exercise then compares with the question's;
 * tapping the speech control only plays the clip.
 */
#include "game/learning/exercises/MultipleChoiceButton.h"

#include "game/core/App.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/exercises/AnswerButton.h"
#include "game/learning/speech/TextToSpeechManager.h"

namespace Tessal {

TESSAL_COMPONENT(MultipleChoiceButton);

void MultipleChoiceButton::OnCreate() {
    answerButton->button.OnTap(this, [this] { EduEvents::FireMultipleChoiceAnswer(this); });
    ttsContainer.OnTap(this, &MultipleChoiceButton::PlayTts);
}

void MultipleChoiceButton::SetQuestion(std::shared_ptr<FlashCardData> card, bool answerInTargetLanguage) {
    question = std::move(card);
    // The clip speaks the target language, so next to a native text it would give the translation
    // away. The category can also turn it off for target texts.
    ttsContainer.SetActive(answerInTargetLanguage && question->categoryData->ttsWithTargetText);
    answerButton->SetText(question->TextIn(answerInTargetLanguage), answerInTargetLanguage);
}

void MultipleChoiceButton::PlayTts() {
    // Speech is optional: without a manager the tap does nothing.
    if (App::tts) App::tts->PlayClip(question->id);
}

}  // namespace Tessal
