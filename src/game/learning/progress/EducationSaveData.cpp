/*
 * Loads, saves and switches the learner's education record. Loading builds a separate StoredPair
 * from the database, and Adopt puts it in place in one step, so a failed read leaves the present
 * record as it was. Saving gathers the current pair's id, its state and its changed cards into one
 * batch. The count of completed cards lives in the state, in the pair's summary and in the user
 * record, and the methods at the end keep these in step.
 */
#include "game/learning/progress/EducationSaveData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Sort.h"
#include "base/Strings.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr int ReserveSize = 5;
constexpr float AnswersPerStar = 5;
constexpr int MaxStars = 10;
constexpr int ResultVersion = 2;

CollectionReference StateDocs() {
    return App::db->FlashCardsDoc().Collection("edu_states");
}

DocumentReference StateDoc(int languagePairId) {
    return StateDocs().Document(std::to_string(languagePairId));
}

int ReadInt(const DocumentSnapshot& document, std::string_view key) {
    const JsonReader reader(document.Data(), document.Id());
    int value = 0;
    Archive{reader}(key, value);
    return value;
}

/// Leaves out the pairs that this version does not know: it has no name or flag to show them by.
std::vector<CurriculumSummary> ReadSummaries(const std::vector<DocumentSnapshot>& stateDocs) {
    std::vector<CurriculumSummary> summaries;
    for (const DocumentSnapshot& document : stateDocs) {
        const auto id = Strings::ParseInt(document.Id());
        // Documents whose id is not a number are passed over, since the id is the language pair's.
        if (!id) continue;
        Log::Debug("Adding curriculum summary for id: {}", *id);
        const CurriculumSummary summary(*id, ReadInt(document, "completedCards"));
        if (summary.data) summaries.push_back(summary);
    }
    StableSortBy(
        summaries, [](const CurriculumSummary& summary) { return summary.data->languageName; },
        [](const std::string& a, const std::string& b) { return Strings::Compare(a, b) < 0; });
    return summaries;
}

/// A damaged document costs only its own card. The others' histories would be overwritten if they were left unread.
void ReadCardStates(const std::vector<DocumentSnapshot>& cardDocs, EducationState& state) {
    for (const DocumentSnapshot& document : cardDocs) {
        Log::Guarded([&] {
            FlashCardState card;
            ReadJson(document.Data(), card, "questions/" + document.Id());
            state.AddFlashCardState(std::move(card));
        });
    }
}

// Queues the save and then processes the queue at once, instead of leaving it to the save timer.
void WriteProgressNow() {
    App::save->SaveEdu();
    App::save->ProcessSaves();
}

}  // namespace

CurriculumSummary::CurriculumSummary(int id, int completedCards)
    : id(id), completedCards(completedCards), data(App::assets->GetLanguagePair(id)) {}

void EducationSaveData::InitializeRegister(int languagePairId) {
    curLanguagePairId = languagePairId;
    // The new pair gets its summary straight away, so CurCurriculumSummary finds one before
    // anything has been stored.
    curriculumSummaries = {{languagePairId, 0}};
    curState = std::make_shared<EducationState>();
    curState->InitializeFile(languagePairId);
}

Task<> EducationSaveData::InitializeFromState(DocumentSnapshot flashCards) {
    if (!flashCards.Exists()) co_return InitializeRegister(curLanguagePairId);

    Log::Debug("LOADING EDUCATION");
    for (const auto& entry : flashCards.Data().items())
        Log::Debug("key: {} value: {}", entry.key(), DumpJson(entry.value()));
    // LoadState has finished all its reads before Adopt runs, so a failure here changes no member.
    Adopt(co_await LoadState(ReadInt(flashCards, "curLanguagePairId")));
}

// Static, so it cannot touch the record in use while its reads are under way.
Task<EducationSaveData::StoredPair> EducationSaveData::LoadState(int curStateId) {
    Log::Debug("Load State: {}", curStateId);
    const auto stateDocs = co_await StateDocs().Get();
    const auto state = std::make_shared<EducationState>();
    // A pair with no stored document keeps this fresh state, and its cards are not looked for.
    state->InitializeFile(curStateId);

    const std::string documentId = std::to_string(curStateId);
    if (const auto* stored = FindIf(stateDocs, [&](const DocumentSnapshot& doc) { return doc.Id() == documentId; })) {
        state->Load(stored->Data());
        ReadCardStates(co_await StateDoc(curStateId).Collection("questions").Get(), *state);
    }
    co_return StoredPair{curStateId, state, ReadSummaries(stateDocs)};
}

void EducationSaveData::Adopt(StoredPair stored) {
    Log::Debug("Setting curState");
    curLanguagePairId = stored.id;
    curState = std::move(stored.state);
    curriculumSummaries = std::move(stored.summaries);
    // A pair that has no stored document has no summary yet. SetLanguagePair adds it later through
    // StartSummary.
    if (CurCurriculumSummary()) SyncCompletedCards();
}

void EducationSaveData::Save() const {
    WriteBatch batch = App::db->DocumentStore().StartBatch();
    batch.Set(App::db->FlashCardsDoc(),
              {{"curLanguagePairId", curLanguagePairId}, {"timestamp", FieldValue::ServerTimestamp()}});
    Log::Debug("curLanguagePairId {}", curLanguagePairId);

    const DocumentReference stateDoc = StateDoc(curLanguagePairId);
    batch.Set(stateDoc, curState->GetStateSaveData());
    const CollectionReference cardDocs = stateDoc.Collection("questions");
    // EducationState takes a card off the removed list when it is added again, so the batch does
    // not both delete and set the same document.
    for (const int removed : curState->RemovedCards()) batch.Delete(cardDocs.Document(std::to_string(removed)));
    for (const FlashCardState& card : curState->Questions()) {
        // Unchanged cards keep their stored documents, which keeps the batch down to the cards
        // that need writing.
        if (!card.needsToSave) continue;
        Json document;
        WriteJson(document, card);
        batch.Set(cardDocs.Document(std::to_string(card.id)), std::move(document));
    }
    batch.Commit();
}

void EducationSaveData::SaveFlashcardExerciseCompletion(int numCorrect) const {
    Log::Debug("Saving exercise complete");
    App::db->FlashCardResultsCollection().Add(
        {{"correct", numCorrect}, {"version", ResultVersion}, {"timestamp", FieldValue::ServerTimestamp()}});
    App::save->user->SaveNewStarsLocally(GetEstimatedStars(numCorrect));
}

Task<> EducationSaveData::SetLanguagePair(int id, int startingUnitId, bool save) {
    // Must come before the switch: Save writes under curLanguagePairId, and Adopt replaces both
    // that and the state.
    WriteProgressNow();
    StoredPair stored = co_await LoadState(id);
    // The old state was still in use during the reads.
    if (App::save->saveEdu) App::save->ProcessSaves();
    // From here on the record is the new pair's. If a read failed, the exception has already left
    // this method and the old pair is still current.
    Adopt(std::move(stored));
    if (save) App::save->SaveEdu();

    co_await StartLoadingCurriculum(CurLanguagePairData(), startingUnitId);
    // A pair opened for the first time is not among the summaries just read, so it is added with 0
    // completed cards. One that is there keeps its count.
    StartSummary(id);
    Log::Info("Language pair set to :{}", id);
}

Task<> EducationSaveData::StartLoadingCurriculum(const LanguagePairData* languagePairData, int startingUnitId) {
    co_await App::curriculumManager->LoadTables(languagePairData, startingUnitId);
    CommonEvents::FireCurriculumLoadComplete();
}

const LanguagePairData* EducationSaveData::CurLanguagePairData() const {
    return App::assets->GetLanguagePair(curLanguagePairId);
}

void EducationSaveData::SetDifficulty(int newDifficultyId, bool save) {
    curState->difficultyId = newDifficultyId;
    if (save) App::save->SaveEdu();
}

const DifficultyData* EducationSaveData::CurDifficulty() const {
    const DifficultyData* chosen = GetDifficulty(curState->difficultyId);
    return chosen ? chosen : GetDifficulty(0);
}

const DifficultyData* EducationSaveData::GetDifficulty(int difficultyId) const {
    const LanguagePairData* pair = CurLanguagePairData();
    // An unknown pair throws, whereas an unknown difficulty id gives null. CurDifficulty relies on
    // that null to fall back to the id 0.
    if (!pair) throw std::runtime_error(fmt::format("There is no language pair {}", curLanguagePairId));
    return FindIf(pair->difficulties, [&](const DifficultyData& preset) { return preset.id == difficultyId; });
}

int EducationSaveData::MinCardsToComplete() const {
    // A value above 0 in the state overrides the difficulty's. With 8 in the state and 5 in the
    // difficulty the result is 8; with 0 in the state it is 5.
    return curState->minCardsToComplete > 0 ? curState->minCardsToComplete : CurDifficulty()->minQuestionsToComplete;
}

int EducationSaveData::MaxCardsToFocusOn() const {
    // The same rule as in MinCardsToComplete: 0 in the state leaves the choice to the difficulty.
    return curState->maxCardsToFocusOn > 0 ? curState->maxCardsToFocusOn : CurDifficulty()->maxCardsToFocusOn;
}

int EducationSaveData::MaxCardsPlusReserve() const {
    // A focus of 20 cards gives 25.
    return MaxCardsToFocusOn() + ReserveSize;
}

int EducationSaveData::MinCardsBeforeWordBuilder() const {
    return CurDifficulty()->minQuestionsBeforeWordBuilder;
}

int EducationSaveData::GetEstimatedStars(int questionsCorrect) {
    // The float division keeps the fraction for the rounding: 7 correct answers give 1.4 and so 1
    // star, 8 give 1.6 and so 2. From 50 on, the result stays at 10.
    return Clamp(RoundToInt(static_cast<float>(questionsCorrect) / AnswersPerStar), 0, MaxStars);
}

const CurriculumSummary* EducationSaveData::CurCurriculumSummary() const {
    return FindIf(curriculumSummaries, [this](const auto& summary) { return summary.id == curLanguagePairId; });
}

bool EducationSaveData::HasLanguageProgress(int languageId) const {
    return Any(curriculumSummaries,
               [&](const auto& summary) { return summary.id == languageId && summary.completedCards > 0; });
}

void EducationSaveData::CountCompletedCard() {
    // The summary is raised first and its new count is passed on. A pair without a summary gets
    // one at 0, so its first completed card reports 1.
    App::save->user->SyncCompletedFlashCards(curLanguagePairId, ++StartSummary(curLanguagePairId).completedCards);
}

void EducationSaveData::SyncCompletedCards() const {
    if (App::save->user) App::save->user->SyncCompletedFlashCards(curLanguagePairId, curState->completedCards);
}

void EducationSaveData::RecountCompletedCards() {
    // The state must be counted first, because the summary and the user record both take their
    // number from it.
    curState->RecalculateCompletedCards();
    StartSummary(curLanguagePairId).completedCards = curState->completedCards;
    SyncCompletedCards();
}

// The reference points into curriculumSummaries, so use it at once: adding another summary may
// move the elements and leave it dangling.
CurriculumSummary& EducationSaveData::StartSummary(int id) {
    auto* started = FindIf(curriculumSummaries, [id](const auto& summary) { return summary.id == id; });
    return started ? *started : curriculumSummaries.emplace_back(id, 0);
}

EducationSaveData& CurEducation() {
    if (!App::save || !App::save->edu || !App::save->edu->curState)
        throw std::logic_error("The education record is not loaded");
    return *App::save->edu;
}

EducationState& CurEducationState() {
    // Going through CurEducation gives this the same checks, so the state is not null here.
    return *CurEducation().curState;
}

}  // namespace Tessal
