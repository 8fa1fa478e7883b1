/*
 * Fills a topic's card from its data and from the saved focus, then fades it in. Initialize has to
 * run before the word list button is tapped, as the tap passes on the data stored there.
 */
#include "game/learning/pages/CategoryCard.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/progress/EducationSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(CategoryCard);

void CategoryCard::OnCreate() {
    wordListButton.OnTap(this, [this] { EduEvents::FireViewWordList(data); });
}

void CategoryCard::Initialize(std::shared_ptr<CategoryData> categoryData) {
    data = std::move(categoryData);
    titleText.SetText(data->categoryName);
    titleText.SetFont(true, true);
    progressGauge.SetFill(data->PercentComplete());
    progressText.SetText(fmt::format("{} / {}", data->NumComplete(), data->NumCards()));
    // Even when silent, this fires the practice list event with this card, and the listening page
    // reads the topic's id from it, so `data` must be set by now.
    practiceCategoryButton->SetSelected(Contains(CurEducationState().curCategoryIds, data->id), true);
    self.SetAlpha(0);
    self.FadeTo(1, 0.25f);
}

}  // namespace Tessal
