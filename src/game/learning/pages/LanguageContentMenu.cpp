/*
 * Lists the units on a scrolling page and lets the learner change which topics are in focus. Topic
 * buttons report through the practice list event, on which the page edits the list in the
 * education state directly. On closing it compares that list with the copy taken on opening, and
 * saves and tells the rest of the game only if they differ. OnCreate has to fetch the state before
 * Populate, which starts later and reads it.
 */
#include "game/learning/pages/LanguageContentMenu.h"

#include <algorithm>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/devtools/DebugTool.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/CategoryCard.h"
#include "game/learning/pages/UnitContainer.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(LanguageContentMenu);

void LanguageContentMenu::OnCreate() {
    state = CurEducation().curState;
    originalCategories = state->curCategoryIds;
    closeButton.OnTap(this, &LanguageContentMenu::Close);
    Subscribe(EduEvents::OnPracticeListChange, &LanguageContentMenu::OnPracticeListChange);
    Subscribe(CommonEvents::OnStartAutoScroll, &LanguageContentMenu::ScrollToBottom);
}

void LanguageContentMenu::OnStart() {
    StartRoutine(Populate());
}

Routine LanguageContentMenu::Populate() {
    co_await Seconds(0.1f);
    const int currentUnitId = state->GetCurrentUnitId();
    // Stays empty when no unit is the current one, and the page then keeps its scroll position.
    SceneObject currentRow;
    for (const auto& unit : App::curriculumManager->allUnitData) {
        const auto row = unitContainers.emplace_back(Instantiate<UnitContainer>(unitParent));
        row->Initialize(unit);
        row->Show(0.25f);
        if (unit->id == currentUnitId) currentRow = row->self;
    }

    co_await EndOfFrame();
    SyncTextSizes();

    // The scroll target depends on where the current row lies, so it is worked out only after the
    // text sizes are matched and the rows have had time to settle.
    co_await Seconds(0.2f);
    if (currentRow)
        contentScrollRect.SetScroll(
            Extensions::GetVerticalSnapToPositionToBringChildIntoView(contentScrollRect, currentRow));
}

void LanguageContentMenu::SyncTextSizes() const {
    std::vector<Text> descriptions;
    std::vector<Text> titles;
    for (const auto& row : unitContainers) {
        descriptions.push_back(row->unitDescription);
        titles.push_back(row->unitTitle);
    }
    // Two separate calls, so that titles are matched with titles and descriptions with
    // descriptions.
    Extensions::SyncTextSizes(descriptions);
    Extensions::SyncTextSizes(titles);
}

void LanguageContentMenu::OnPracticeListChange(const Ref<CategoryCard>& card) {
    std::vector<int>& focus = state->curCategoryIds;
    // Cards also send this event when they are first filled in. The focus already agrees with the
    // card then, so adding it once or removing what is not there changes nothing.
    card->Selected() ? AddUnique(focus, card->data->id) : RemoveFirst(focus, card->data->id);
    // With no topic chosen the page cannot be closed by its button, so an empty focus is not saved
    // from here.
    closeButton.SetInteractable(!focus.empty(), true);
    closeButton.SetText(focus.empty() ? "No Topics Selected" : "Save Focus");
}

void LanguageContentMenu::ScrollToBottom(float delay) {
    // The target is the last row but one. With fewer than two rows the unsigned `size() - 2` would
    // wrap round to a huge index.
    if (Count(unitContainers) < 2) return;
    const SceneObject row = unitContainers[unitContainers.size() - 2]->self;
    const DebugTool& debug = DebugTool::Instance;
    contentScrollRect
        .ScrollTo(Extensions::GetSnapToPositionToBringChildIntoView(contentScrollRect, row), debug.autoScrollDuration)
        .SetEase(debug.autoScrollEase)
        .SetDelay(delay);
}

void LanguageContentMenu::Close() {
    // Order does not count: a focus of 3, 5 that has become 5, 3, because topic 3 was taken out
    // and put back, is no change.
    const bool changed = !std::ranges::is_permutation(state->curCategoryIds, originalCategories);
    if (changed) {
        App::save->SaveEdu();
        if (App::tts) App::tts->LoadHighPriorityQuestions();
        PlatformEvents::FireLanguageFocusChange();
    }
    AudioEvents::FirePlayPlatformSfx(changed ? SfxType::Good : SfxType::Close, 0);
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

}  // namespace Tessal
