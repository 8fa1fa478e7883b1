/*
 * Fades in a card's meaning in stages and waits for the learner to close it. Closing announces the
 * end of the review and fades the view out, whereas the end of the question destroys it directly,
 * without that announcement.
 */
#include "game/learning/exercises/ReviewNewCardExercise.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/questions/QuestionData.h"

namespace Tessal {

TESSAL_COMPONENT(ReviewNewCardExercise);

void ReviewNewCardExercise::Initialize(const QuestionData& questionData) {
    closeButton.OnTap(this, &ReviewNewCardExercise::CloseExercise);
    // A training session can end before the review is closed.
    Subscribe(EduEvents::OnQuestionComplete, [this] { Destroy(); });
    answerText.SetText(questionData.cardData->nativeText);
    context.SetAll(questionData.cardData->nativeContext, true, true);

    // All three groups are hidden at once before any fade begins, so nothing flashes up during the
    // delays. By default the whole appears after 0.5 seconds, the card and button after 1.
    for (const CanvasGroup& group : {cg, cardCg, buttonCg}) Extensions::Hide(group, 0);
    Extensions::Show(cg, 0.25f, mainCgDelay);
    Extensions::Show(cardCg, 0.3f, cardCgDelay);
    Extensions::Show(buttonCg, 0.3f, buttonCgDelay);
}

void ReviewNewCardExercise::CloseExercise() {
    // The view lives on for the 0.25 seconds of its fade, and a second tap in that time would
    // otherwise announce the end twice.
    if (std::exchange(closed, true)) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    Extensions::Hide(cg, CloseSeconds);
    EduEvents::FireReviewExerciseComplete();
    // Matches the length of the fade, so the view is not removed while still visible.
    Destroy(CloseSeconds);
}

}  // namespace Tessal
