/*
 * Sums up a unit's progress from its categories on each call, so nothing here needs refreshing
 * when the learner's state changes. PercentComplete and IsComplete both build on Progress.
 */
#include "game/learning/curriculum/UnitData.h"

#include "base/Lists.h"
#include "game/learning/curriculum/CategoryData.h"

namespace Tessal {

UnitData::UnitData(int id, std::string unitName, int order, std::string description, std::string iconKey)
    : id(id),
      unitName(std::move(unitName)),
      iconKey(std::move(iconKey)),
      description(std::move(description)),
      order(order) {}

std::vector<int> UnitData::CategoryIds() const {
    std::vector<int> ids;
    for (const auto& category : categories) ids.push_back(category->id);
    return ids;
}

UnitData::CardCount UnitData::Progress() const {
    CardCount count;
    // Cards are counted through the categories, not through allFlashCards, so a card counts only
    // by way of a category listed here.
    for (const auto& category : categories) {
        count.completed += category->NumComplete();
        count.total += category->NumCards();
    }
    return count;
}

float UnitData::PercentComplete() const {
    const auto [completed, total] = Progress();
    // Both counts are converted first, as whole-number division would turn 3 of 4 into 0 instead
    // of 0.75.
    return static_cast<float>(completed) / static_cast<float>(total);
}

bool UnitData::IsComplete() const {
    return PercentComplete() >= 1;
}

int UnitData::NumCategoriesCompleted() const {
    // Relies on each category's own verdict, not on the card counts above.
    return CountIf(categories, [](const auto& category) { return category->Completed(); });
}

}  // namespace Tessal
