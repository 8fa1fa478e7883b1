/*
 * Shows one unit with its topics, and keeps its practice buttons in step with the choices made on
 * the page. HasTopicInFocus works out the state from the saved category ids, while the unit events
 * give it directly through SetPracticing. The topic cards are made on the first opening and then
 * only shown or hidden. Initialize must run before the row is opened, since the cards are built
 * from its data.
 */
#include "game/learning/pages/UnitContainer.h"

#include "base/Lists.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/CategoryCard.h"
#include "game/learning/pages/UnitProgressContainer.h"
#include "game/learning/progress/EducationSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(UnitContainer);

void UnitContainer::OnCreate() {
    showTopicsButton.OnTap(this, &UnitContainer::ToggleTopics);
    Subscribe(EduEvents::OnCategorySelected, &UnitContainer::OnCategorySelect);
    Subscribe(EduEvents::OnUnitSelected, &UnitContainer::OnUnitSelected);
    Subscribe(EduEvents::OnUnitDeselected, [this](const std::shared_ptr<UnitData>& unit) {
        if (unit == data) SetPracticing(false);
    });
}

void UnitContainer::Initialize(std::shared_ptr<UnitData> unitData) {
    data = std::move(unitData);
    unitTitle.SetAll(data->unitName, true);
    unitDescription.SetAll(data->description, true);
    progressContainer->Initialize(data->iconKey, data->PercentComplete());
    self.SetAlpha(0);

    practiceUnitButton->SetSelected(HasTopicInFocus(), true);
    if (practiceUnitButton->selected) ShowTopics();
}

void UnitContainer::Show(float delay) const {
    self.FadeTo(1, 0.5f).SetDelay(delay);
}

bool UnitContainer::HasTopicInFocus() const {
    return Any(data->categories,
               [](const auto& topic) { return Contains(CurEducationState().curCategoryIds, topic->id); });
}

void UnitContainer::ToggleTopics() {
    const bool wasShown = categoryParent.IsActive();
    wasShown ? SetTopicsShown(false) : ShowTopics();
    AudioEvents::FirePlayPlatformSfx(wasShown ? SfxType::Back : SfxType::Next, 0);
}

void UnitContainer::ShowTopics() {
    SetTopicsShown(true);
    // The cards outlive a closing of the row, so opening it again must not add a second set.
    if (!categoryCards.empty()) return;
    for (const auto& category : data->categories) {
        categoryCards.push_back(Instantiate<CategoryCard>(categoryParent));
        categoryCards.back()->Initialize(category);
    }
}

void UnitContainer::SetTopicsShown(bool shown) const {
    categoryParent.SetActive(shown);
    // Raised on closing too, and when the row was already in the state asked for.
    EduEvents::FireCurriculumContentExpand();
}

void UnitContainer::OnUnitSelected(const std::shared_ptr<UnitData>& unit) {
    const bool isThisUnit = unit == data;
    // Opening comes first because it may make the cards, which SetPracticing then has to reach.
    if (isThisUnit) ShowTopics();
    SetPracticing(isThisUnit);
}

void UnitContainer::OnCategorySelect(const Ref<CategoryCard>& card) {
    // One topic in focus is enough to keep this unit's button selected, so the focus must be up to
    // date when the event is raised. A topic of another unit clears the whole row.
    if (card->data->unitData == data.get()) {
        practiceUnitButton->SetSelected(HasTopicInFocus(), true);
    } else {
        SetPracticing(false);
    }
}

void UnitContainer::SetPracticing(bool practicing) const {
    practiceUnitButton->SetSelected(practicing, true);
    for (const auto& card : categoryCards) card->practiceCategoryButton->SetSelected(practicing, true);
}

}  // namespace Tessal
