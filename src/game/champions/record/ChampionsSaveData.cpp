/*
 * Moves the training record between memory and its document under the user's games. Loading or
 * initializing builds the record and opens the way for saving, and each answer is then merged into
 * the document at once.
 */
#include "game/champions/record/ChampionsSaveData.h"

#include <nlohmann/json.hpp>

#include "game/core/App.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

DocumentReference ChampionsSaveData::ChampionsDoc() {
    return App::db->UserDoc().Collection("games").Document("champions");
}

void ChampionsSaveData::Initialize() {
    InitializeFromState(Json::object());
}

void ChampionsSaveData::InitializeFromState(const Json& state) {
    // The object is replaced, so a reference kept from before a load no longer points to the
    // current record.
    trainingData = std::make_shared<TrainingSaveData>(state.value("trainingData", Json::object()));
    stateKnown = true;
}

Task<> ChampionsSaveData::LoadData() {
    try {
        const DocumentSnapshot document = co_await ChampionsDoc().Get();
        InitializeFromState(document.Data());
        // This creates the document on first use. It has to follow InitializeFromState, which sets
        // the flag that Save checks.
        if (!document.Exists()) Save();
    } catch (const CloudError& error) {
        App::LogException(error);
    }
}

void ChampionsSaveData::Save() const {
    if (!stateKnown) return;
    ChampionsDoc().Merge(
        {{"lastUpdated", FieldValue::ServerTimestamp()}, {"trainingData", trainingData->GetSaveState()}});
}

void ChampionsSaveData::RecordTrainingAnswer(bool wasCorrect) {
    trainingData->RecordAnswer(wasCorrect);
    Save();
    App::save->SaveEdu();
}

}  // namespace Tessal
