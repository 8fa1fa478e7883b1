#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Json.h"
#include "game/learning/progress/FlashCardState.h"

namespace Tessal {

class FlashCardData;
class UnitData;

/// A learner's progress in one language pair, and what they are studying in it.
class EducationState {
public:
    /// Starts it afresh for that pair, with no cards.
    void InitializeFile(int languagePairId);

    // ---- Cards

    /// In the order they were met or loaded.
    const std::vector<FlashCardState>& Questions() const { return questions; }
    /// Null for a card never met. Do not keep it: it moves when another card is met.
    const FlashCardState* GetFlashCardState(int cardId) const;
    const FlashCardState* GetCardAnswerState(int cardId) const { return GetFlashCardState(cardId); }
    /// Does nothing when the card has a state already.
    void AddFlashCardState(FlashCardState state);
    /// Every later save of the run deletes their documents, until they are met again.
    void RemoveFlashCardStates(const std::vector<int>& cardIds);
    const std::vector<int>& RemovedCards() const { return removedCards; }

    /// Without `saveAnswer` the card only counts as met. Raises CommonEvents::OnFlashCardCompleted when this completes
    /// it. It queues no save.
    void AddAnswer(FlashCardData& cardData, bool wasCorrect, bool saveAnswer);

    int GetNumCardsCompletedInList(const std::vector<std::shared_ptr<FlashCardData>>& cardList) const;
    bool AllCardsCompletedInList(const std::vector<std::shared_ptr<FlashCardData>>& cardList) const;
    void RecalculateCompletedCards();
    /// Of all answers ever given, from 0 to 1.
    float PercentCorrect() const;
    void Print() const;

    // ---- Focus and settings. The first three queue a save.

    void SetEducationFocus(std::vector<int> categoryIds);
    void SetMinCardsToComplete(int minCards);
    void SetMaxCardsToFocusOn(int maxCards);
    void SetUnitCompleteNotice() { curUnitMastered = true; }

    /// Of the unit with the most categories in the focus; 0 when there is none.
    int GetCurrentUnitId() const;
    /// Null when there is none.
    std::shared_ptr<UnitData> CurUnit() const;

    // ---- Its document, which the cards are not part of

    Json GetStateSaveData() const;
    void Load(const Json& document);

    /// The focus: the categories that battles and training ask about. Empty until one is set.
    std::vector<int> curCategoryIds;
    /// The language pair's.
    int id = 0;
    int difficultyId = 0;
    /// A unit was completed, and the menu that celebrates it is still to be answered.
    bool curUnitMastered = false;
    int completedCards = 0;
    /// Above 0, these two take the place of the difficulty's values.
    int minCardsToComplete = 0;
    int maxCardsToFocusOn = 0;

private:
    std::vector<FlashCardState> questions;
    std::unordered_map<int, std::size_t> placeOfCard;
    std::vector<int> removedCards;
};

}  // namespace Tessal
