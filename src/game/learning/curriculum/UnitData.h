#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Tessal {

class CategoryData;
class FlashCardData;

/// A chapter of a course. It holds no progress: that is looked up in the current education state.
class UnitData : public Tracked {
public:
    struct CardCount {
        int completed = 0;
        int total = 0;
    };

    UnitData(int id, std::string unitName, int order, std::string description, std::string iconKey);

    int UnitNumber() const { return order + 1; }
    std::vector<int> CategoryIds() const;

    CardCount Progress() const;
    /// From 0 to 1.
    float PercentComplete() const;
    bool IsComplete() const;
    int NumCategoriesCompleted() const;

    /// By their order.
    std::vector<std::shared_ptr<CategoryData>> categories;
    int id;
    std::string unitName;
    std::string iconKey;
    std::string description;
    /// As in the file.
    std::vector<std::shared_ptr<FlashCardData>> allFlashCards;
    int order;
};

}  // namespace Tessal
