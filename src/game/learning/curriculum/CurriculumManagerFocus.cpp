/*
 * Picks questions for the learner and decides which unit to study next. GetQuestionList builds a
 * deck from given categories, and GetFocusQuestionList calls it with the focused ones.
 * GetSpacedRepetitionQuestions starts from the learner's answer states instead and looks up their
 * cards. The focus methods store a unit's category ids in the current education state, where the
 * next deck finds them. They count on the units being sorted, as Curriculum::CleanUp leaves them.
 */
#include <algorithm>
#include <tuple>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Sort.h"
#include "game/core/App.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr int RecentAnswers = 2;

/// The lower, the more it needs practice. Equal grades come in random order.
float PracticeRank(const std::shared_ptr<QuestionData>& completed) {
    // The factor keeps the random part from outweighing a real difference in grade: 0.5 gives 5000
    // to 5050 and 0.6 gives 6000 to 6050. The card must have an answer state, which holds for the
    // completed list below.
    return completed->cardData->AnswerState()->GetGrade(RecentAnswers) * 10000 +
           static_cast<float>(Random::Range(0, 50));
}

}  // namespace

QuestionList CurriculumManager::GetQuestionList(const std::vector<int>& categoryIds, int numQuestions) const {
    if (App::settings && App::settings->forcedQuestion >= 0 && App::IsDebugBuild()) {
        // The forced card is the whole deck, whatever categories and number were asked for. An id
        // that is not in the course falls through to the normal choice.
        if (const auto forced = FindCard(App::settings->forcedQuestion)) return {forced->questionData};
    }

    auto categories = Where(allCategories, [&](const auto& category) { return Contains(categoryIds, category->id); });
    // The deck follows the course's order, not the order of categoryIds.
    StableSortBy(categories, &CategoryData::order);

    QuestionList questions;
    QuestionList completed;
    for (const auto& category : categories) {
        for (const auto& card : category->flashCards) {
            // No state means the card was never answered, so it counts as unfinished.
            const FlashCardState* state = card->AnswerState();
            (state && state->completed ? completed : questions).push_back(card->questionData);
            // Enough unfinished cards end the search, and the completed ones gathered so far are
            // not used.
            if (Count(questions) == numQuestions) return questions;
        }
    }
    StableSortBy(completed, PracticeRank);
    Append(questions, completed);
    // With 10 wanted, 7 unfinished and 5 completed make 12, and the 2 completed cards with the
    // highest rank fall off. The min stops resize from padding a short list with empty entries.
    questions.resize(std::min(Count(questions), numQuestions));
    return questions;
}

QuestionList CurriculumManager::GetFocusQuestionList() const {
    return GetQuestionList(CurEducationState().curCategoryIds, CurEducation().MaxCardsPlusReserve());
}

QuestionList CurriculumManager::GetSpacedRepetitionQuestions(int numQuestions) const {
    // Taken once, so that every card is measured against the same moment.
    const DateTime restEnd = FlashCardState::RestedIfAnsweredBefore();
    // Points into the education state, so its questions must not be added to or removed while this
    // list is in use.
    std::vector<const FlashCardState*> due;
    for (const FlashCardState& state : CurEducationState().Questions()) {
        if (state.ReadyForSpacedRepitition(restEnd)) due.push_back(&state);
    }

    // A heap, because thousands may be due and only a few are wanted. Addresses keep equals in the list's order.
    const auto comesLater = [](const FlashCardState* a, const FlashCardState* b) {
        if (a->numSpacedReps != b->numSpacedReps) return a->numSpacedReps < b->numSpacedReps;
        return std::tuple(a->LastAnsweredDate(), a) > std::tuple(b->LastAnsweredDate(), b);
    };
    std::ranges::make_heap(due, comesLater);

    QuestionList questions;
    // pop_heap moves the top to the back, the body reads it there, and pop_back removes it on each
    // pass, including those where no card was found.
    for (; !due.empty() && Count(questions) < numQuestions; due.pop_back()) {
        std::ranges::pop_heap(due, comesLater);
        // A state whose card is not in the loaded course is passed over and does not use up a
        // place.
        if (const auto card = FindCard(due.back()->id)) questions.push_back(card->questionData);
    }
    return questions;
}

bool CurriculumManager::QuestionsExistInCategories(const std::vector<int>& categoryIds) const {
    Log::Debug("Category count: {} allCards count: {}", allCategories.size(), allFlashCards.size());
    return Any(allCategories,
               [&](const auto& category) { return Contains(categoryIds, category->id) && category->NumCards() > 0; });
}

std::shared_ptr<UnitData> CurriculumManager::SetNextUnitFocus(int startingUnitIndex) const {
    if (allUnitData.empty()) return nullptr;

    // The starting unit is left out even if unfinished, so that the focus moves on from it when
    // there is another unfinished one.
    const auto unfinished =
        Where(allUnitData, [&](const auto& unit) { return unit->order != startingUnitIndex && !unit->IsComplete(); });
    auto next = FirstOrNull(unfinished, [&](const auto& unit) { return unit->order > startingUnitIndex; });
    // With nothing unfinished further on, the last of the list is the nearest one before. Starting
    // from order 4 with 2 and 3 unfinished, it picks 3. When no unfinished unit is left, it takes
    // the last unit of the course.
    if (!next) next = unfinished.empty() ? allUnitData.back() : unfinished.back();
    CurEducationState().SetEducationFocus(next->CategoryIds());
    return next;
}

void CurriculumManager::SetUnitFocus(int unitId) const {
    Log::Debug("Setting unit focus to ID: {}", unitId);
    // An id that is not in the course leaves the focus as it was.
    if (const auto unit = FindUnit(unitId)) CurEducationState().SetEducationFocus(unit->CategoryIds());
}

void CurriculumManager::SetDefaultFocusIfNoFocus() const {
    if (!App::save->games) return;
    if (CurEducationState().curCategoryIds.empty()) {
        // Any order from 0 up is greater than -1, so this takes the first unfinished unit.
        SetNextUnitFocus(-1);
    } else if (App::tts) {
        App::tts->LoadHighPriorityQuestions();
    }
}

}  // namespace Tessal
