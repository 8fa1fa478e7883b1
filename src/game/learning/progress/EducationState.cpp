/*
 * Keeps one language pair's answers, focus and settings. The card states lie in a vector, and
 * placeOfCard maps each card id to its position there, so the two must change together:
 * AddFlashCardState and RemoveFlashCardStates see to that. Answers come in through AddAnswer,
 * which also announces a card's completion. GetStateSaveData and Load handle only the state's own
 * document, while the cards are stored one by one by EducationSaveData.
 */
#include "game/learning/progress/EducationState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/state/save/SaveData.h"
#include "protocol/FieldValue.h"

namespace Tessal {

namespace {

// Pieces that are not numbers are dropped: "3,x,7" gives 3 and 7.
std::vector<int> ParseIds(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : Strings::Split(text, ",")) {
        if (const auto id = Strings::ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

std::string JoinIds(const std::vector<int>& ids) {
    std::vector<std::string> pieces;
    for (const int id : ids) pieces.push_back(std::to_string(id));
    return Strings::Join(pieces, ",");
}

}  // namespace

void EducationState::InitializeFile(int languagePairId) {
    *this = {};
    // Set after the reset, which clears every member and would wipe it.
    id = languagePairId;
}

// The pointer leads into the vector, so it holds only until card states are added or removed.
const FlashCardState* EducationState::GetFlashCardState(int cardId) const {
    const auto found = placeOfCard.find(cardId);
    return found == placeOfCard.end() ? nullptr : &questions[found->second];
}

void EducationState::AddFlashCardState(FlashCardState state) {
    // The size before the push is the position the new state will get. If the id is already there,
    // the present state stays, with its history, and the new one is dropped.
    if (!placeOfCard.try_emplace(state.id, questions.size()).second) return;
    // A card that comes back must leave this list, or the next save would delete its document.
    std::erase(removedCards, state.id);
    questions.push_back(std::move(state));
}

// Removal shifts the later positions, so the index is rebuilt from nothing. With cards 4, 7 and 9
// at 0, 1 and 2, removing 7 puts 9 at 1. The completed count is not touched here:
// EducationSaveData::RecountCompletedCards brings it up to date.
void EducationState::RemoveFlashCardStates(const std::vector<int>& cardIds) {
    placeOfCard.clear();
    // Moves the old states out and leaves the vector empty, so AddFlashCardState can refill it
    // during the loop.
    for (FlashCardState& state : std::exchange(questions, {})) {
        if (Contains(cardIds, state.id)) {
            AddUnique(removedCards, state.id);
        } else {
            AddFlashCardState(std::move(state));
        }
    }
}

void EducationState::AddAnswer(FlashCardData& cardData, bool wasCorrect, bool saveAnswer) {
    // Does nothing for a known card. A new one gets its state even if the answer is not to be
    // saved.
    AddFlashCardState(FlashCardState(cardData.id));
    if (!saveAnswer) return;

    FlashCardState& state = questions[placeOfCard.at(cardData.id)];
    const bool wasCompleted = state.completed;
    state.AddAnswer(wasCorrect);
    // Goes on only for the answer that turns the card from not completed to completed, so further
    // answers to a completed card raise no event.
    if (wasCompleted || !state.completed) return;
    // Counted before the event, so its listeners find the new total.
    RecalculateCompletedCards();
    // The card must be owned by a shared_ptr, or shared_from_this throws.
    CommonEvents::FireFlashCardCompleted(cardData.shared_from_this());
}

int EducationState::GetNumCardsCompletedInList(const FlashCardList& cardList) const {
    return CountIf(cardList, [this](const auto& card) {
        const FlashCardState* state = GetFlashCardState(card->id);
        // A card that has no state yet counts as not completed.
        return state && state->completed;
    });
}

bool EducationState::AllCardsCompletedInList(const FlashCardList& cardList) const {
    // An empty list counts as completed, since 0 equals 0.
    return GetNumCardsCompletedInList(cardList) == Count(cardList);
}

void EducationState::RecalculateCompletedCards() {
    completedCards = CountIf(questions, [](const FlashCardState& state) { return state.completed; });
}

float EducationState::PercentCorrect() const {
    int numCorrect = 0;
    int numTotal = 0;
    for (const FlashCardState& state : questions) {
        const float grade = state.GetGrade(state.NumAnswers());
        // Turns the grade back into a whole number of answers, so cards weigh by how often they
        // were answered. A grade of 0.75 over 4 answers adds 3 and one of 0.5 over 2 adds 1, which
        // gives 4 / 6, about 0.67.
        numCorrect += RoundToInt(grade * static_cast<float>(state.NumAnswers()));
        numTotal += state.NumAnswers();
        Log::Debug("QUESTION: string: {}, numAnswers: {}, grade: {}, numCorrect: {}, numTotal: {}", state.answerString,
                   state.NumAnswers(), grade, numCorrect, numTotal);
    }
    return numTotal == 0 ? 0 : static_cast<float>(numCorrect) / static_cast<float>(numTotal);
}

void EducationState::Print() const {
    for (const FlashCardState& state : questions) state.Print();
}

void EducationState::SetEducationFocus(std::vector<int> categoryIds) {
    Log::Debug("Setting education focus");
    curCategoryIds = std::move(categoryIds);
    if (App::tts) App::tts->LoadHighPriorityQuestions();
    App::save->SaveEdu();
}

void EducationState::SetMinCardsToComplete(int minCards) {
    // The exchange stores the new value and returns the old one, so a save is queued only when the
    // two differ.
    if (std::exchange(minCardsToComplete, minCards) != minCards) App::save->SaveEdu();
}

void EducationState::SetMaxCardsToFocusOn(int maxCards) {
    if (std::exchange(maxCardsToFocusOn, maxCards) != maxCards) App::save->SaveEdu();
}

// Finds the unit with the most categories in focus. Each such category adds its unit's id once: 2,
// 3, 3 gives unit 3. In a tie the unit met first in allCategories wins, so 2, 3 gives unit 2.
int EducationState::GetCurrentUnitId() const {
    const auto& categories = App::curriculumManager->allCategories;
    Log::Debug("Curriculum count: {}", categories.size());
    std::vector<int> unitIds;
    for (const auto& category : categories) {
        if (Contains(curCategoryIds, category->id)) unitIds.push_back(category->unitData->id);
    }
    // The maximum of an empty range is undefined, so a focus without known categories ends here
    // with 0.
    if (unitIds.empty()) return 0;
    return std::ranges::max(unitIds, {}, [&](int unitId) { return std::ranges::count(unitIds, unitId); });
}

std::shared_ptr<UnitData> EducationState::CurUnit() const {
    const int unitId = GetCurrentUnitId();
    Log::Debug("Cur unit id: {}", unitId);
    Log::Debug("Searching in all unit list, length: {}", App::curriculumManager->allUnitData.size());
    return App::curriculumManager->FindUnit(unitId);
}

Json EducationState::GetStateSaveData() const {
    Json document = {{"id", id},
                     {"curCategoryIds", JoinIds(curCategoryIds)},
                     {"curUnitMastered", curUnitMastered},
                     {"difficultyId", difficultyId},
                     {"completedCards", completedCards},
                     {"timestamp", FieldValue::ServerTimestamp()},
                     {"minCardsToComplete", minCardsToComplete},
                     {"maxCardsToFocusOn", maxCardsToFocusOn}};
    // Readers take every piece of the text for a number, even an empty one.
    if (curCategoryIds.empty()) document.erase("curCategoryIds");
    Log::Debug("GetStatSaveData: All good");
    return document;
}

void EducationState::Load(const Json& document) {
    const JsonReader reader(document, "education state");
    Archive field(reader);
    std::string focus;
    id = -1;
    field("id", id);
    field("curCategoryIds", focus);
    field("curUnitMastered", curUnitMastered);
    field("difficultyId", difficultyId);
    field("completedCards", completedCards);
    field("minCardsToComplete", minCardsToComplete);
    field("maxCardsToFocusOn", maxCardsToFocusOn);
    // The focus is stored as one text, so "3,7" becomes the ids 3 and 7 again, the reverse of
    // JoinIds.
    curCategoryIds = ParseIds(focus);
}

}  // namespace Tessal
