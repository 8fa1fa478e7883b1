/*
 * Takes the learner's message about a question, saves it with the card's id, shows the thanks and
 * closes. Initialize has to set the id before a message is submitted.
 */
#include "game/learning/pages/QuestionErrorMenu.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(QuestionErrorMenu);

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float ThanksSeconds = 1.5f;

}  // namespace

void QuestionErrorMenu::OnCreate() {
    submitButton.OnTap(this, &QuestionErrorMenu::SubmitFeedback);
    closeButton.OnTap(this, &QuestionErrorMenu::Close);
}

void QuestionErrorMenu::Initialize(int cardId) {
    questionId = cardId;
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    mainCg.SetAlpha(0);
    mainCg.FadeTo(1, FadeSeconds);
    // Without a loaded target font the message field keeps the font it has.
    if (const Font& font = App::curriculumManager->targetFont) message.Set("family", font.name);
}

void QuestionErrorMenu::SubmitFeedback() {
    AudioEvents::FirePlayCloseSfx();
    AudioEvents::FirePlayPlatformSfx(SfxType::Good, 0);
    // Turned off before the save, so that a second tap cannot save the same message again.
    submitButton.SetInteractable(false, true);
    App::save->SaveQuestionError(questionId, message.GetText());
    feedbackScreen.SetActive(false);
    completeScreen.SetActive(true);
    // Leaves the thanks up for a second and a half, then closes in the same way as the close
    // button.
    DelaySeconds(ThanksSeconds, [this] { Close(); });
}

void QuestionErrorMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    // The menu is destroyed only when its fade ends, so input is cut off at once to keep its
    // buttons from being tapped in between.
    mainCg.SetInteractable(false);
    mainCg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
