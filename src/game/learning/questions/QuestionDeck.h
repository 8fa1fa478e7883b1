#pragma once

#include "game/learning/questions/QuestionData.h"

namespace Tessal {

/// The order in which a battle's or a training round's cards are asked. They go round from the pile through the
/// discards, and those that are learned make way for the reserve.
class QuestionDeck {
public:
    /// Replaces the four lists, but keeps counting. Throws when there are no questions.
    void Deal(const QuestionList& questions, int pileSize, QuestionList dueQuestions);
    std::shared_ptr<QuestionData> Draw();

    /// Whether the latest draw is one of those kept for the cards that are due again, and there is still one left.
    bool IsSpacedRepetitionCard() const;
    QuestionList UpcomingFlashCards() const;

    /// The first is drawn next.
    QuestionList cardPile;
    QuestionList discardPile;
    QuestionList reserveQuestionList;
    /// Each is asked once.
    QuestionList spacedRepetitionList;
    int cardIndex = 0;
    /// A run of them brings the discards back early, while they are still fresh in the mind.
    int numNewCardsInARow = 0;

private:
    void SortPile();
    void PickupDiscards(bool shuffle);
    void ReplaceLearnedDiscards();
};

}  // namespace Tessal
