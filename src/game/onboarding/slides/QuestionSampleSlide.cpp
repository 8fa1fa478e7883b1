/*
 * Shows sample cards once the curriculum is in: a routine waits for the load, hides the loading
 * object and fills the list, and the Next button waits for the same condition.
 */
#include "game/onboarding/slides/QuestionSampleSlide.h"

#include <algorithm>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/WordListCard.h"
#include "game/onboarding/slides/Slideshow.h"

namespace Tessal {

namespace {

constexpr int SampleCount = 4;

bool IsCurriculumLoaded() {
    return App::curriculumManager->loadComplete;
}

}  // namespace

TESSAL_COMPONENT(QuestionSampleSlide);

void QuestionSampleSlide::LoadSampleQuestions(const DifficultyData& difficultyData) {
    // Passes the id by value, so the routine holds no reference to difficultyData while it waits.
    StartRoutine(ShowSamples(difficultyData.startingUnitId));
}

Routine QuestionSampleSlide::ShowSamples(int unitId) {
    co_await Until(IsCurriculumLoaded);
    loadingObj.SetActive(false);
    const auto unit = App::curriculumManager->FindUnit(unitId);
    // A missing or empty unit leaves the page without cards, yet Next still works.
    if (!unit || unit->categories.empty()) co_return;

    const auto& cards = unit->categories.front()->flashCards;
    for (int i = 0; i < std::min(SampleCount, Count(cards)); ++i) {
        Instantiate<WordListCard>(wordListParent)->Initialize(cards[i], true);
    }
}

bool QuestionSampleSlide::IsNextButtonActive() const {
    return IsCurriculumLoaded();
}

// The text persists: Slideshow::Next puts it on the button on reaching the last page, until
// SetLastButtonText is called again.
void QuestionSampleSlide::OnBeforeBack() {
    slideshow->SetLastButtonText("Next");
}

}  // namespace Tessal
