#pragma once

#include <memory>
#include <vector>

#include "base/Task.h"
#include "game/learning/progress/EducationState.h"

namespace Tessal {

class DifficultyData;
class DocumentSnapshot;
class LanguagePairData;

/// A language pair that the learner has started.
struct CurriculumSummary {
    CurriculumSummary(int id, int completedCards);

    int id;
    int completedCards;
    /// Null for a pair that this version of the game does not know.
    const LanguagePairData* data;
};

/// The learner's education record: the current language pair with its state, and a summary of every pair started.
class EducationSaveData : public Tracked {
public:
    // ---- Loading and saving

    /// For a new account.
    void InitializeRegister(int languagePairId);
    /// From the `flash_cards` document; a missing one gives a fresh state. It ends once the cards are read too, and
    /// fails when any read does.
    Task<> InitializeFromState(DocumentSnapshot flashCards);
    /// For the save timer. Everyone else queues SaveData::SaveEdu.
    void Save() const;
    /// Records a finished battle or training round, and adds its stars.
    void SaveFlashcardExerciseCompletion(int numCorrect) const;

    /// Writes the present pair's progress, and changes nothing more unless the new pair's can be read.
    Task<> SetLanguagePair(int id, int startingUnitId, bool save);
    /// Raises CommonEvents::OnCurriculumLoadComplete when it succeeds.
    Task<> StartLoadingCurriculum(const LanguagePairData* languagePairData, int startingUnitId);

    // ---- The current pair

    const LanguagePairData* CurLanguagePairData() const;
    void SetDifficulty(int newDifficultyId, bool save);
    /// The one with the id 0, should the stored one be gone from the pair.
    const DifficultyData* CurDifficulty() const;
    /// Null when the pair has none with that id.
    const DifficultyData* GetDifficulty(int difficultyId) const;

    /// How many answers a card needs, and how many of its latest are graded.
    int MinCardsToComplete() const;
    /// The size of a deck's pile.
    int MaxCardsToFocusOn() const;
    int MaxCardsPlusReserve() const;
    int MinCardsBeforeWordBuilder() const;
    static int GetEstimatedStars(int questionsCorrect);

    // ---- Summaries

    /// Null when there is none.
    const CurriculumSummary* CurCurriculumSummary() const;
    bool HasLanguageProgress(int languageId) const;
    /// One more card of the current pair is completed.
    void CountCompletedCard();
    /// Tells the user record, if it is there, how many cards the current state has completed.
    void SyncCompletedCards() const;
    /// Counts the current state's completed cards afresh, in the state, its summary and the user record: after card
    /// states were removed, the cards that complete again are not counted twice.
    void RecountCompletedCards();

    int curLanguagePairId = 0;
    std::shared_ptr<EducationState> curState;
    /// By language name, then those started since the last load.
    std::vector<CurriculumSummary> curriculumSummaries;

private:
    struct StoredPair {
        int id;
        std::shared_ptr<EducationState> state;
        std::vector<CurriculumSummary> summaries;
    };

    static Task<StoredPair> LoadState(int curStateId);
    void Adopt(StoredPair stored);
    CurriculumSummary& StartSummary(int id);
};

/// The signed-in learner's. Both throw before the records are loaded.
EducationSaveData& CurEducation();
EducationState& CurEducationState();

}  // namespace Tessal
