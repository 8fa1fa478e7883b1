#pragma once

#include <map>
#include <mutex>
#include <string>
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
    /// would take the player past the quota, and one that does more than one round of play does. One account may
    /// have `MaxCommitsAtOnce` under way; past them a commit is refused as busy before its text is parsed, and the
    /// device sends it again.
    Json Commit(std::string_view token, std::string_view requestText, DateTime now);

    /// A device sends its commits one after another, as this asks of all the devices of one account together; a
    /// second device that saves at the same moment sends again a second later. Each batch holds the database's writer
    /// while it is applied, and a batch may hold a thousand writes: without a bound, one account on many connections
    /// keeps the writer to itself, and every other player's save waits behind its batches.
    static constexpr std::size_t MaxCommitsAtOnce = 1;

private:
    class CommitPlace;

    Storage& storage;
    DocumentLimits limits;
    std::mutex commitsMutex;
    std::map<std::string, std::size_t, std::less<>> commitsUnderWay;
};

}  // namespace Tessal
