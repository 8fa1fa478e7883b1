#pragma once

#include <string_view>

#include "backend/documents/DocumentLimits.h"
#include "base/DateTime.h"
#include "base/Json.h"

namespace Tessal {

class Storage;

/// The document database as a player sees it, behind the access rules. Each operation takes the caller's session token
/// and the request's body, and returns the reply's body. Safe on any thread.
class DocumentService {
public:
    explicit DocumentService(Storage& storage, DocumentLimits limits = {}) : storage(storage), limits(limits) {}

    Json Get(std::string_view token, const Json& request);
    Json Query(std::string_view token, const Json& request);

    /// Applies batches in order, each whole or not at all, and none that it has applied before. A refused batch gets
    /// an error of its own in the reply and does not stop the rest: one that passes the limits of a batch, one that
    /// would take the player past the quota, and one that does more than one round of play does.
    Json Commit(std::string_view token, Json request, DateTime now);

private:
    Storage& storage;
    DocumentLimits limits;
};

}  // namespace Tessal
