/*
 * Plays a cutscene as a row of panels, moved on by taps or cut short by the skip button.
 * CutsceneManager creates the controller from a template when the start event arrives, and
 * Initialize fades it in and shows the first panel after a delay. Both the last tap and a skip
 * lead to EndCutscene, which raises the closing events and starts the fade out. The flag
 * cutsceneComplete is shared by all these paths and stops late taps and a late first panel.
 */
#include "game/camp/cutscenes/CutsceneController.h"

#include "base/Lists.h"
#include "game/camp/cutscenes/CutscenePanel.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

namespace {

constexpr float FadeInSeconds = 0.75f;
constexpr float NextPanelDelay = 1.5f;
constexpr float SkipFadeSeconds = 0.25f;
constexpr float MusicFadeSeconds = 1;
constexpr float FadeToBlackDelay = 1;
constexpr float FadeOutDelay = 2;
constexpr float FadeOutSeconds = 1;

}  // namespace

TESSAL_COMPONENT(CutsceneController);
TESSAL_COMPONENT(CutsceneManager);

void CutsceneController::OnCreate() {
    panels = self.GetComponentsInChildren<CutscenePanel>();
    tapArea.OnTap(this, &CutsceneController::OnTap);
    skipButton.OnTap(this, &CutsceneController::SkipCutscene);
}

void CutsceneController::Initialize() {
    for (const Ref<CutscenePanel>& panel : panels) panel->Initialize();
    cg.SetAlpha(0);
    Show();
    StartRoutine(StartFirstPanel());
    if (*bgm) AudioEvents::FirePlayNewBgm(bgm, 0);
}

void CutsceneController::Show() {
    cg.FadeTo(1, FadeInSeconds);
}

Routine CutsceneController::StartFirstPanel() {
    co_await Seconds(delayStartTime);
    // The player can skip during the wait; without this test the first panel would appear while
    // the cutscene fades out.
    if (cutsceneComplete) co_return;
    panels.at(0)->Show(0);
    if (*sfxOnStart) AudioEvents::FirePlaySfx(sfxOnStart, 0);
}

void CutsceneController::OnTap() {
    if (cutsceneComplete) return;
    CutscenePanel& panel = *panels.at(index);
    if (!panel.Interactable()) return;
    panel.Next();
    // A panel can take several taps. Only when Next has completed it does the cutscene move on.
    if (!panel.IsComplete()) return;

    panel.Hide();
    // With three panels, completing the one at index 2 raises the index to 3, which equals the
    // count and ends the cutscene.
    if (++index < Count(panels)) {
        panels[index]->Show(NextPanelDelay);
    } else {
        EndCutscene();
    }
}

void CutsceneController::SkipCutscene() {
    if (cutsceneComplete) return;
    if (index < Count(panels)) panels[index]->Hide();
    EndCutscene();
}

void CutsceneController::EndCutscene() {
    // Sets the flag and reads its old value in one step, before any event is raised. A listener
    // that calls back into this method therefore returns at once.
    if (std::exchange(cutsceneComplete, true)) return;
    skipCg.FadeTo(0, SkipFadeSeconds);

    onComplete.Raise();
    if (*milestoneToComplete != Milestones::Milestone::None) {
        // The milestone is set before OnCutsceneComplete is raised, so listeners to that event
        // already find it complete.
        App::CurCardAdventure()->milestones->SetMilestoneComplete(milestoneToComplete);
    }
    CommonEvents::FireCutsceneComplete();
    if (setCurNodeComplete) MapEvents::FireNodeComplete();
    if (*bgm) AudioEvents::FireFadeOutMusic(MusicFadeSeconds, 0, revertToPrevBgmAfter);

    DelaySeconds(FadeToBlackDelay, CommonEvents::FireCutsceneFadeToBlack);
    // Starts after 2 s and takes 1 s, so OnFadedOut runs 3 s after the end. The fade to black, at
    // 1 s, comes well before it.
    cg.FadeTo(0, FadeOutSeconds)
        .SetDelay(FadeOutDelay)
        .SetEase(Ease::OutQuad)
        .OnComplete(this, &CutsceneController::OnFadedOut);
}

void CutsceneController::OnFadedOut() {
    // A controller that is not destroyed stays in the scene at alpha 0, so it must stop blocking
    // input to what lies beneath.
    cg.SetBlocksInput(false);
    CommonEvents::FireCutsceneDestroyed();
    if (destroyOnComplete) Destroy();
}

void CutsceneManager::OnCreate() {
    Subscribe(CommonEvents::OnCutsceneStart, &CutsceneManager::InitializeCutscene);
}

void CutsceneManager::InitializeCutscene(const std::string& cutsceneTemplate) {
    curCutscene = Instantiate<CutsceneController>(cutsceneTemplate, self);
    // Creating the controller does not start it; this call does.
    curCutscene->Initialize();
}

}  // namespace Tessal
