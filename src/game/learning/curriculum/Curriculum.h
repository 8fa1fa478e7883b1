#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessal {

class CategoryData;
class FlashCardData;
class UnitData;

/// The three tables of a course, as docs/courses.md describes them. A unit owns its categories, and they their cards.
class Curriculum {
public:
    /// Read them in this order, then clean up. A damaged row throws a FormatError that gives `fileName` and the line.
    void ReadUnits(std::string_view text, std::string_view fileName);
    void ReadPacks(std::string_view text, std::string_view fileName, int languagePairId);
    void ReadCards(std::string_view text, std::string_view fileName);
    /// Drops the categories and units that have no cards, and puts the rest in order.
    void CleanUp();

    /// Both are null when there is none.
    std::shared_ptr<UnitData> FindUnit(int id) const;
    std::shared_ptr<FlashCardData> FindCard(int id) const;

    /// By their order.
    std::vector<std::shared_ptr<UnitData>> allUnitData;
    /// Both as in their files.
    std::vector<std::shared_ptr<CategoryData>> allCategories;
    std::vector<std::shared_ptr<FlashCardData>> allFlashCards;

private:
    std::unordered_map<int, std::shared_ptr<FlashCardData>> cardsById;
};

}  // namespace Tessal
