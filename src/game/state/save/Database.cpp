/*
 * Builds the paths of the documents that the game reads and writes. Initialize fixes three
 * references for the signed-in player, and the other paths are built from them on each call. Until
 * it has run, the accessors for those three throw.
 */
#include "game/state/save/Database.h"

#include "base/Log.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

void Database::Initialize() {
    const std::string userId = App::UserId();
    Log::Info("Initializing DB with user: {}", userId);
    userDoc = DocumentStore().Collection("users").Document(userId);
    gameDoc = userDoc->Collection("games").Document("tessal_saga");
    flashCardsDoc = userDoc->Collection("education").Document("flash_cards");
}

const DocumentStore& Database::DocumentStore() const {
    return App::cloud->documents;
}

DocumentReference Database::CurEduStateDoc() const {
    // The pair is read at each call, so the path changes with it: pair 3 gives edu_states/3.
    return FlashCardsDoc().Collection("edu_states").Document(std::to_string(App::save->edu->curLanguagePairId));
}

CollectionReference Database::CurQuestionsCollection() const {
    return CurEduStateDoc().Collection("questions");
}

CollectionReference Database::FlashCardResultsCollection() const {
    return FlashCardsDoc().Collection("results");
}

DocumentReference Database::HubStateDoc(int hubId) const {
    // This lies outside the user's document, so players share it.
    return DocumentStore().Collection("location_states").Document(fmt::format("hub_{}", hubId));
}

}  // namespace Tessal
