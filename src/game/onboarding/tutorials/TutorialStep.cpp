/*
 * Fills and shows one page of a tutorial: title, counter, body text and an optional arrow. The
 * controller initialises it hidden, then calls Show and Hide as it passes through the steps. A tap
 * on the button does not turn the page itself; it fires a common event, and the controller that
 * hears it hides this step.
 */
#include "game/onboarding/tutorials/TutorialStep.h"

#include <fmt/core.h>

#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/onboarding/tutorials/TutorialArrow.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(TutorialStep);

// tutorialArrow is not read here; the controller finds it by the name in arrow before it hands the
// data to the step.
void TutorialStepData::Fields(Archive& field) {
    field("arrow", arrow);
    field("hideButton", hideButton);
}

void TutorialStep::OnCreate() {
    nextButton.OnTap(this, &TutorialStep::FireNext);
}

void TutorialStep::Initialize(TutorialStepData stepData, std::string_view tutorialTag, int index, int stepCount) {
    data = std::move(stepData);
    stepIndex = index;
    totalSteps = stepCount;

    titleText.SetText(GetTitle(tutorialTag));
    stepsText.SetText(fmt::format("{}/{}", stepIndex + 1, totalSteps));
    bodyText.SetText(GetText(tutorialTag, stepIndex));
    if (data.tutorialArrow) data.tutorialArrow->Initialize();

    nextButton.SetInteractable(false);
    nextButton.SetActive(!data.hideButton);
    if (IsLastStep()) nextButton.SetText("Close");
    cg.SetAlpha(0);
    self.SetActive(false);
}

void TutorialStep::Show() {
    self.SetActive(true);
    // Only the first step fades in and only the last fades out, so the steps in between replace
    // one another at once.
    if (stepIndex == 0) {
        cg.FadeTo(1, FadeSeconds);
    } else {
        cg.SetAlpha(1);
    }
    nextButton.SetInteractable(true);
    if (data.tutorialArrow) data.tutorialArrow->Show();
}

void TutorialStep::Hide() {
    if (data.tutorialArrow) data.tutorialArrow->Hide();
    if (IsLastStep()) {
        cg.FadeTo(0, FadeSeconds).OnComplete(this, [this] { self.SetActive(false); });
    } else {
        self.SetActive(false);
    }
}

void TutorialStep::FireNext() {
    AudioEvents::FirePlayNextSfx();
    CommonEvents::FireTutorialNext();
    nextButton.SetInteractable(false);
}

}  // namespace Tessal
