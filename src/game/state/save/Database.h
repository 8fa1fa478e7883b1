#pragma once

#include <optional>

#include "cloud/DocumentStore.h"

namespace Tessal {

/// Names the signed-in player's documents, so that every reader and writer uses the same paths.
class Database {
public:
    /// Points the references at the player who is signed in now.
    void Initialize();

    const Tessal::DocumentStore& DocumentStore() const;

    const DocumentReference& UserDoc() const { return userDoc.value(); }
    const DocumentReference& GameDoc() const { return gameDoc.value(); }
    const DocumentReference& FlashCardsDoc() const { return flashCardsDoc.value(); }

    /// These two follow the current language pair.
    DocumentReference CurEduStateDoc() const;
    CollectionReference CurQuestionsCollection() const;
    CollectionReference FlashCardResultsCollection() const;
    DocumentReference HubStateDoc(int hubId) const;

private:
    std::optional<DocumentReference> userDoc;
    std::optional<DocumentReference> gameDoc;
    std::optional<DocumentReference> flashCardsDoc;
};

}  // namespace Tessal
