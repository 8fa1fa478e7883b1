/*
 * Checks that the unit in focus really is complete, moves the focus on to the next unit, and plays
 * a timed celebration of both. The move happens as the menu opens, not on a tap: the button for
 * the next unit only closes the menu, while the one for staying first writes the remembered focus
 * back. Both the early exit and Close clear the mastered flag and queue a save.
 */
#include "game/learning/pages/UnitCompleteMenu.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/views/Rays.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/UnitProgressContainer.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(UnitCompleteMenu);

namespace {

constexpr float TitleDelay = 0.5f;
constexpr float UnitDelay = 1.25f;
constexpr float FillSeconds = 1.75f;

void ClearNotice() {
    CurEducationState().curUnitMastered = false;
    App::save->SaveEdu();
}

}  // namespace

void UnitCompleteMenu::OnStart() {
    const auto finished = CurEducationState().CurUnit();
    // An earlier menu moved the focus and was left unanswered.
    if (!finished || !finished->IsComplete()) {
        ClearNotice();
        return Destroy();
    }

    nextUnitButton.OnTap(this, &UnitCompleteMenu::Close);
    keepFocusButton.OnTap(this, &UnitCompleteMenu::KeepCurrentFocus);
    // Copied before SetNextUnitFocus moves the focus, or KeepCurrentFocus would have no earlier
    // one to restore.
    currentCategoryIds = CurEducationState().curCategoryIds;
    Celebrate(*finished, *App::curriculumManager->SetNextUnitFocus(finished->order));
}

void UnitCompleteMenu::Celebrate(const UnitData& finished, const UnitData& next) const {
    unitName.SetAll(finished.unitName, true);
    nextUnitLabel.SetAll("<color=#997594>Next Up: </color> <b>" + next.unitName + "</b>", true);
    unitProgress->Initialize(finished.iconKey, 0);
    rays->Initialize();
    titleTransform.SetScale(0);
    containerCg.SetAlpha(0);
    Extensions::Hide(nextUpCg, 0);

    AudioEvents::FirePlaySfx(sfxUnitComplete, TitleDelay);
    mainCg.FadeTo(1, 0.25f);
    titleTransform.ScaleTo(1, 0.5f).SetEase(Ease::OutBack).SetDelay(TitleDelay);
    containerCg.FadeTo(1, 0.25f).SetDelay(UnitDelay);
    rays->Show(1.5f, 0.5f, UnitDelay, false);
    unitProgress->Fill(1, FillSeconds, UnitDelay);
    // Waits until the ring is full: 1.25 + 1.75 = 3 seconds after the start.
    Extensions::Show(nextUpCg, 0.5f, UnitDelay + FillSeconds);
}

void UnitCompleteMenu::KeepCurrentFocus() {
    CurEducationState().SetEducationFocus(currentCategoryIds);
    Close();
}

void UnitCompleteMenu::Close() {
    AudioEvents::FirePlayNextSfx();
    ClearNotice();
    EduEvents::FireCurriculumFocusUpdate();
    // The buttons stop responding for the half second of the fade, so a second tap cannot run
    // Close again.
    mainCg.SetInteractable(false);
    mainCg.FadeTo(0, 0.5f).OnComplete(this, [this] { Destroy(); });
}

}  // namespace Tessal
