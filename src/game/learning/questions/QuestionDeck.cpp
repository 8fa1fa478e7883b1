/*
 * Hands out questions one at a time, mixing cards that are due again into a pile that goes round.
 * Deal fills the lists, and Draw moves a pile card to the discards at once, while it is still to
 * be asked. When the pile runs out, or too many new cards came in a row, the discards return,
 * after learned ones are swapped for reserve cards. QuestionManager raises the count of new cards.
 */
#include "game/learning/questions/QuestionDeck.h"

#include <algorithm>
#include <stdexcept>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Sort.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/FlashCardState.h"

namespace Tessal {

namespace {

constexpr int SpacedRepetitionInterval = 5;
constexpr int MaxNewCardsInARow = 2;
constexpr int UpcomingReserveCards = 2;

std::shared_ptr<QuestionData> TakeFirst(QuestionList& list) {
    // Copied before the erase, which destroys the list's own pointer. On an empty list at()
    // throws.
    auto first = list.at(0);
    list.erase(list.begin());
    return first;
}

int CategoryOrder(const std::shared_ptr<QuestionData>& question) {
    return question->cardData->categoryData->order;
}

bool IsResting(const FlashCardData& card) {
    const FlashCardState* state = card.AnswerState();
    // True for a card completed but answered too recently to repeat. Mastered cards are left out,
    // so they stay in the round.
    return state && !state->ReadyToPractice() && !state->mastered;
}

}  // namespace

void QuestionDeck::Deal(const QuestionList& questions, int pileSize, QuestionList dueQuestions) {
    if (questions.empty()) throw std::invalid_argument("A question deck needs at least one question");
    // With 25 questions and a pileSize of 10, 10 go to the pile and 15 to the reserve. The pile
    // must not end up empty, since SortPile takes its maximum.
    const auto pileEnd = questions.begin() + std::min(pileSize, Count(questions));
    cardPile.assign(questions.begin(), pileEnd);
    reserveQuestionList.assign(pileEnd, questions.end());
    spacedRepetitionList = std::move(dueQuestions);
    discardPile.clear();
    SortPile();
}

/// Category by category, each shuffled, and the completed cards last.
void QuestionDeck::SortPile() {
    const int lastOrder = CategoryOrder(std::ranges::max(cardPile, {}, CategoryOrder));
    StableSortBy(cardPile, [&](const auto& question) {
        const FlashCardState* state = question->cardData->AnswerState();
        // With orders 1 to 3, open cards of order 2 get keys from 200 to 250 and completed cards
        // at least 400, which is past the open ones.
        return state && state->completed ? Random::Range(100, 1000) + lastOrder * 100
                                         : Random::Range(0, 50) + CategoryOrder(question) * 100;
    });
}

std::shared_ptr<QuestionData> QuestionDeck::Draw() {
    ++cardIndex;
    if (IsSpacedRepetitionCard()) {
        // Kept out of the discards, so it does not come round again.
        auto due = TakeFirst(spacedRepetitionList);
        Log::Debug("Drawing spaced repetition card. ID: {}, Text: {}", due->cardData->id, due->cardData->nativeText);
        return due;
    }

    if (cardPile.empty()) {
        Log::Debug("SHUFFLING FLASH CARDS");
        PickupDiscards(true);
    } else if (numNewCardsInARow > MaxNewCardsInARow) {
        Log::Debug("PICKING UP DISCARDS EARLY");
        // The third new card in a row leads here. Unshuffled, the discards go in front of the
        // pile, so the earliest of them is asked next.
        PickupDiscards(false);
    }
    auto drawn = discardPile.emplace_back(TakeFirst(cardPile));
    Log::Debug("Drawing regular card. ID: {}, Text: {}", drawn->cardData->id, drawn->cardData->nativeText);
    return drawn;
}

void QuestionDeck::PickupDiscards(bool shuffle) {
    ReplaceLearnedDiscards();
    Append(discardPile, cardPile);
    cardPile = std::exchange(discardPile, {});
    if (shuffle) Random::Shuffle(cardPile);
    numNewCardsInARow = 0;
    Log::Debug("Total flash cards: {} in card pile: {} in discard pile: {}", cardPile.size() + discardPile.size(),
               cardPile.size(), discardPile.size());
}

/// The latest go first, for as long as the reserve lasts.
void QuestionDeck::ReplaceLearnedDiscards() {
    // Backwards, because a swap erases at i and appends at the end, which leaves the places below
    // i as they were.
    for (int i = Count(discardPile) - 1; i >= 0 && !reserveQuestionList.empty(); --i) {
        const FlashCardData& card = *discardPile[i]->cardData;
        if (!IsResting(card)) continue;
        Log::Debug("Card completed, removing from discard. ID: {} Text:{}", card.id, card.nativeText);
        discardPile.erase(discardPile.begin() + i);

        const FlashCardData& added = *discardPile.emplace_back(TakeFirst(reserveQuestionList))->cardData;
        Log::Debug("Adding card from reserves. ID: {} Text: {}", added.id, added.nativeText);
    }
}

bool QuestionDeck::IsSpacedRepetitionCard() const {
    return cardIndex % SpacedRepetitionInterval == 0 && !spacedRepetitionList.empty();
}

QuestionList QuestionDeck::UpcomingFlashCards() const {
    QuestionList upcoming = discardPile;
    Append(upcoming, cardPile);
    // A reserve of one card adds nothing.
    if (Count(reserveQuestionList) >= UpcomingReserveCards) {
        upcoming.insert(upcoming.end(), reserveQuestionList.begin(),
                        reserveQuestionList.begin() + UpcomingReserveCards);
    }
    return upcoming;
}

}  // namespace Tessal
