/*
 * Runs a tutorial as a row of steps over the scene, with one milestone that lets it start and
 * another that records its end. Initialize builds the steps hidden and must come before Show,
 * which takes the first by index. A step's button fires the event that calls NextStep, which swaps
 * one step for the next by stepIndex. Past the last it raises onCompleteCallback and, if
 * tutorialEndsItself is set, calls EndTutorial. Meanwhile OnLateUpdate keeps the overlay's gap on
 * the current subject.
 */
#include "game/onboarding/tutorials/TutorialController.h"

#include <stdexcept>

#include "base/Lists.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/onboarding/tutorials/TutorialArrow.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float FadeOutDelay = 0.5f;

Milestones& CurMilestones() {
    return *App::CurCardAdventure()->milestones;
}

}  // namespace

TESSAL_COMPONENT(TutorialController);

void TutorialController::OnCreate() {
    Subscribe(CommonEvents::OnTutorialNext, &TutorialController::NextStep);
    Subscribe(CommonEvents::OnEndTutorial, &TutorialController::EndTutorialExternally);
}

// An initialised tutorial answers false, so a caller that asks again is not told to show it twice.
// showOnEnemy plays no part in the answer.
bool TutorialController::ShouldBeShown() const {
    return !initialized && !CurMilestones().IsMilestoneComplete(completionMilestone) &&
           CurMilestones().IsMilestoneComplete(prereqMilestone);
}

void TutorialController::Initialize() {
    if (initialized) return;
    // Each entry is copied because the arrow found for it is stored in the copy, not in the
    // template's list. Count(tutorialSteps) is taken before the push, so it is the new step's
    // index: 0, then 1, then 2.
    for (TutorialStepData data : *stepDataList) {
        data.tutorialArrow = FindArrow(data.arrow);
        const auto step = Instantiate<TutorialStep>(stepParent);
        step->Initialize(std::move(data), *tutorialTag, Count(tutorialSteps), Count(*stepDataList));
        tutorialSteps.push_back(step);
    }
    initialized = true;
    cg.SetBlocksInput(true);
    overlayCg.SetBlocksInput(true);
    StartRoutine(SyncTextSizes());
}

// An empty name means a step without an arrow, while a name that no child arrow carries is an
// error in the template and throws.
Ref<TutorialArrow> TutorialController::FindArrow(const std::string& pointsAt) const {
    if (pointsAt.empty()) return nullptr;
    for (const Ref<TutorialArrow>& arrow : self.GetComponentsInChildren<TutorialArrow>()) {
        if (*arrow->pointsAt == pointsAt) return arrow;
    }
    throw std::invalid_argument("The tutorial " + *tutorialTag + " has no arrow that points at " + pointsAt);
}

Routine TutorialController::SyncTextSizes() {
    co_await EndOfFrame();
    std::vector<Text> texts;
    for (const Ref<TutorialStep>& step : tutorialSteps) texts.push_back(step->bodyText);
    Extensions::SyncTextSizes(texts);
}

void TutorialController::Show(float delay) {
    if (std::exchange(shown, true)) return;
    cg.FadeTo(1, FadeSeconds).SetDelay(delay).OnStart(this, [this] {
        AudioEvents::FirePlayOpenSfx();
        // Until now a stray tap would have skipped a step that nobody had seen.
        cg.SetInteractable(true);
    });
    overlayCg.FadeTo(1, FadeSeconds).SetDelay(delay);
    tutorialSteps.at(0)->Show();
}

void TutorialController::OnLateUpdate() {
    if (!Endable()) return;
    const TutorialStepData& step = tutorialSteps.at(stepIndex)->data;
    const SceneObject subject = step.tutorialArrow ? step.tutorialArrow->Target() : SceneObject();
    const Rect area = subject ? subject.ScreenRect() : Rect();
    const Rect frame = overlayCg.ScreenRect();

    spotlight.SetActive(static_cast<bool>(subject));
    spotlight.Set("x", area.min.x - frame.min.x);
    // Screen y grows upwards but the overlay counts down from its top edge: with the frame's top
    // at 1080 and the subject's at 700, y is 380.
    spotlight.Set("y", frame.max.y - area.max.y);
    spotlight.SetSize(area.Size());
    overlayCg.Set("playerActs", step.hideButton);
}

void TutorialController::NextStep() {
    if (!Endable()) return;
    // With three steps, the calls at index 0 and 1 move on; the call at index 2 finds 3 < 3 false
    // and completes.
    if (stepIndex + 1 < Count(tutorialSteps)) {
        tutorialSteps[stepIndex]->Hide();
        tutorialSteps[++stepIndex]->Show();
        return;
    }
    ProcessTutorialComplete();
    if (tutorialEndsItself) EndTutorial();
}

void TutorialController::ProcessTutorialComplete() {
    tutorialSteps.at(stepIndex)->Hide();
    onCompleteCallback.Raise();
}

void TutorialController::EndTutorial() {
    // From here Endable is false, so NextStep and the spotlight both stand still during the fade.
    if (std::exchange(ended, true)) return;
    CurMilestones().SetMilestoneComplete(completionMilestone);
    // It may end while it still waits to fade in.
    cg.KillTweens();
    overlayCg.KillTweens();
    // It often ends as a menu opens over it, and is gone when the menu closes.
    overlayCg.FadeTo(0, FadeSeconds).SetDelay(FadeOutDelay).RunsUnderCover();
    // Both fades share one delay and one length, so the overlay has faded too when Destroy runs,
    // 0.75 seconds from now.
    cg.FadeTo(0, FadeSeconds).SetDelay(FadeOutDelay).RunsUnderCover().OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
