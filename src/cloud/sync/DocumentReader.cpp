/*
 * Answers reads in two steps. Ask runs first: it sends the account's waiting writes, puts the
 * question to the server and records the outcome in an Attempt. The Attempt then goes to
 * LocalStore::Run, where it is resolved against the device's copies. An answer that already
 * includes the waiting writes is kept as a copy and returned; otherwise those writes are laid over
 * the server's answer or the stored copy.
 */
#include "cloud/sync/DocumentReader.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "cloud/sync/LocalStore.h"
#include "cloud/sync/Outbox.h"
#include "protocol/DocumentPath.h"
#include "protocol/WireJson.h"
#include "sqlite/SqliteConnection.h"

namespace Tessal {

/// One try at the server. The rest of a read needs the disk, and runs on a worker.
struct DocumentReader::Attempt {
    LocalStore* store = nullptr;
    std::string userId;
    // The store's mark from before the request. Remember leaves alone any document with a
    // submission numbered above it.
    std::uint64_t mark = 0;
    /// Stands in for the server's time in writes that it has not seen.
    std::int64_t deviceTime = 0;
    /// The server had every earlier write when it was asked, so its answer is the whole truth.
    bool isUpToDate = false;
    Reply reply{};
    /// Why the server could not answer. A refusal is an answer, and never falls back on the copy.
    std::exception_ptr outage{};

    std::optional<Json> ResolveDocument(const std::string& path) const;
    std::vector<StoredDocument> ResolveQuery(const QueryCriteria& query) const;

    /// A copy that cannot be kept is no reason to withhold the answer.
    template <class What, class Answer>
    void Remember(const What& what, const Answer& answer) const {
        try {
            store->Remember(userId, what, answer, mark);
        } catch (const SqliteError& error) {
            Log::Error("Could not keep a copy on this device. {}", error.what());
        }
    }
};

std::optional<Json> DocumentReader::Attempt::ResolveDocument(const std::string& path) const {
    // An answer from the server settles the question even when the document is absent, so known
    // starts as true. Only the device's copy can leave it false.
    LocalStore::Knowledge document{.known = true};
    if (outage) {
        document = store->Recall(userId, path);
    } else if (Json answer = reply.ToJson(); answer.at("fields").is_object()) {
        document.fields.emplace(std::move(answer["fields"]));
    }

    // Only an answer that already includes the earlier writes may become a copy, as a copy holds
    // no effects of writes still waiting.
    if (isUpToDate && !outage) {
        Remember(path, document.fields);
        return std::move(document.fields);
    }
    for (const Write& write : store->PendingWritesIn(userId, DocumentPath::Parent(path))) {
        // A merge needs the fields beneath it, so it is skipped while the document is unknown. Any
        // other kind gives the whole result by itself: with no copy, a pending set followed by a
        // merge yields a known document, while a merge alone ends in the outage.
        if (write.path == path && (document.known || write.kind != Write::Kind::Merge)) {
            document = {true, write.Apply(std::move(document.fields), deviceTime)};
        }
    }
    if (!document.known) std::rethrow_exception(outage);
    return std::move(document.fields);
}

std::vector<StoredDocument> DocumentReader::Attempt::ResolveQuery(const QueryCriteria& query) const {
    std::vector<StoredDocument> documents;
    if (!outage) {
        Json answer = reply.ToJson();
        for (Json& entry : answer.at("documents")) {
            documents.push_back({RequireText(entry, "id"), std::move(entry.at("fields"))});
        }
    } else if (auto copies = store->Recall(userId, query)) {
        documents = std::move(*copies);
    } else {
        std::rethrow_exception(outage);
    }

    if (isUpToDate && !outage) {
        Remember(query, documents);
        return documents;
    }
    std::map<std::string, std::optional<Json>> byId;
    for (StoredDocument& document : documents) byId[document.id].emplace(std::move(document.fields));
    for (const Write& write : store->PendingWritesIn(userId, query.collection)) {
        // A document that the answer lacks gets an empty entry here, so that a pending write can
        // create it.
        std::optional<Json>& fields = byId[std::string(DocumentPath::Id(write.path))];
        fields = write.Apply(std::move(fields), deviceTime);
    }
    documents.clear();
    for (auto& [id, fields] : byId) {
        if (fields) documents.push_back({id, std::move(*fields)});
    }
    // The writes may have changed which documents fit and in what order, and Recall returns the
    // collection unfiltered, so the criteria are applied on the device.
    return query.Apply(std::move(documents));
}

DocumentReader::DocumentReader(std::shared_ptr<CloudConnection> connection, std::shared_ptr<LocalStore> store,
                               std::shared_ptr<Outbox> outbox)
    : connection(std::move(connection)), store(std::move(store)), outbox(std::move(outbox)) {}

Task<std::optional<Json>> DocumentReader::Get(std::string path) {
    // The Attempt carries a bare pointer to the store. Holding the reader, which owns a share of
    // the store, keeps that pointer valid until the read is done.
    const auto self = shared_from_this();
    Attempt attempt = co_await Ask(std::string(Endpoint::GetDocument), {{"path", path}});
    co_return co_await store->Run(
        [attempt = std::move(attempt), path](LocalStore&) { return attempt.ResolveDocument(path); });
}

Task<std::vector<StoredDocument>> DocumentReader::Run(QueryCriteria query) {
    const auto self = shared_from_this();
    Attempt attempt = co_await Ask(std::string(Endpoint::QueryDocuments), query.ToJson());
    co_return co_await store->Run(
        [attempt = std::move(attempt), query](LocalStore&) { return attempt.ResolveQuery(query); });
}

Task<DocumentReader::Attempt> DocumentReader::Ask(std::string route, Json body) {
    const CloudSession session = connection->RequireSession();
    // The mark is taken before the first wait, so writes submitted while the request is under way
    // are numbered above it.
    Attempt attempt{store.get(), session.user.id, store->Mark(), DateTime::UtcNow().ToUnixMilliseconds()};
    try {
        co_await outbox->Flush(session);
        attempt.isUpToDate = true;
    } catch (const std::exception&) {
        // A failed flush does not stop the read. It only means that the waiting writes must be
        // laid over whatever comes back.
        attempt.isUpToDate = false;
    }
    try {
        attempt.reply = co_await connection->Send(Request::Post(route, body, session.token));
        attempt.reply.ThrowIfFailed();
    } catch (const CloudError& error) {
        // A lost connection or an internal server error counts as an outage and is kept for the
        // resolving step, which rethrows it if the device cannot answer either. Other refusals go
        // straight to the caller.
        if (dynamic_cast<const ConnectionError*>(&error) == nullptr && error.Code() != StatusCode::Internal) throw;
        attempt.outage = std::current_exception();
    }
    co_return attempt;
}

}  // namespace Tessal
