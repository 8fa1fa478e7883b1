#include "backend/documents/DocumentService.h"

#include "backend/accounts/Accounts.h"
#include "backend/documents/AccessRules.h"
#include "backend/documents/Triggers.h"
#include "backend/storage/Storage.h"
#include "protocol/DocumentPath.h"
#include "protocol/Message.h"
#include "protocol/WireJson.h"
#include "protocol/Write.h"

namespace Tessal {
namespace {

constexpr std::size_t MaxDocumentBytes = std::size_t{1} << 20;
constexpr std::size_t MaxDocumentsRead = 20'000;

/// A device numbers the batches of one run and sends them in order, so the last number is all that must be kept.
struct Batch {
    std::string stream;
    std::int64_t sequence;
    std::vector<Write> writes;
};

Batch ReadBatch(Json& json) {
    const std::string stream = RequireText(json, "stream");
    DocumentPath::CheckSegment(stream);
    return {stream, RequireInteger(json, "sequence"), WritesFromJson(std::move(json["writes"]))};
}

CloudError Denied(std::string_view action, std::string_view path) {
    return {StatusCode::PermissionDenied, std::string("Not allowed to ").append(action).append(" ").append(path)};
}

/// Texts count by their length and everything else as 8 bytes, which spares printing the document twice.
std::size_t SizeOf(const Json& value) {
    std::size_t size = value.is_string() ? value.get_ref<const std::string&>().size() + 1 : 8;
    if (value.is_object()) {
        for (const auto& [key, child] : value.get_ref<const Json::object_t&>()) size += key.size() + SizeOf(child);
    } else if (value.is_array()) {
        for (const Json& child : value) size += SizeOf(child);
    }
    return size;
}

void ApplyWrite(Transaction& transaction, const std::string& userId, const Write& write, DateTime now) {
    const std::optional<Json> before = transaction.Get(write.path);
    const std::optional<Json> after = write.Apply(before, now.ToUnixMilliseconds());
    const DocumentChange change{write.path, before, after};
    if (!AccessRules::MayWrite(userId, change)) throw Denied("write", write.path);
    if (after && (after->size() > MaxKeysInMap || SizeOf(*after) > MaxDocumentBytes)) {
        throw CloudError(StatusCode::InvalidArgument, write.path + " would be too large");
    }

    if (after) {
        transaction.Put(write.path, userId, *after);
    } else {
        transaction.Delete(write.path);
    }
    RunTriggers(transaction, userId, change, now);
}

void ApplyOnce(Transaction& transaction, const std::string& userId, const Batch& batch, DateTime now) {
    const std::string streamPath = "accounts/" + userId + "/write_streams/" + batch.stream;
    if (const auto stream = transaction.Get(streamPath); stream && batch.sequence <= IntegerOr(*stream, "applied")) {
        return;
    }
    for (const Write& write : batch.writes) ApplyWrite(transaction, userId, write, now);
    transaction.Put(streamPath, userId, {{"applied", batch.sequence}});
}

std::vector<StoredDocument> RunQuery(Transaction& transaction, const QueryCriteria& query) {
    const bool usesIndex = query.descending && query.equal.empty() && !query.orderBy.empty() &&
                           query.orderBy == RankingField(query.collection);
    if (usesIndex && query.limit && *query.limit <= MaxDocumentsRead) {
        return transaction.Top(query.collection, *query.limit);
    }

    std::vector<StoredDocument> all = transaction.List(query.collection, MaxDocumentsRead + 1);
    if (all.size() > MaxDocumentsRead) {
        throw CloudError(StatusCode::ResourceExhausted, query.collection + " is too large for this query");
    }
    return query.Apply(std::move(all));
}

std::vector<std::string> ReadPaths(const Json& list) {
    constexpr std::size_t MaxPaths = 64;
    if (!list.is_array() || list.size() > MaxPaths) {
        throw CloudError(StatusCode::InvalidArgument, "\"readBack\" must be a short list of paths");
    }
    std::vector<std::string> paths;
    for (const Json& path : list) {
        paths.push_back(path.is_string() ? path.get<std::string>() : "");
        DocumentPath::CheckDocument(paths.back());
    }
    return paths;
}

}  // namespace

Json DocumentService::Get(std::string_view token, const Json& request) {
    const std::string& path = RequireText(request, "path");
    DocumentPath::CheckDocument(path);
    Json reply;
    storage.Read([&](Transaction& transaction) {
        if (!AccessRules::MayRead(Accounts::Authenticate(transaction, token), path)) throw Denied("read", path);
        reply["fields"] = transaction.Get(path).value_or(nullptr);
    });
    return reply;
}

Json DocumentService::Query(std::string_view token, const Json& request) {
    const QueryCriteria query = QueryCriteria::FromJson(request);
    Json documents = Json::array();
    storage.Read([&](Transaction& transaction) {
        if (!AccessRules::MayList(Accounts::Authenticate(transaction, token), query.collection)) {
            throw Denied("query", query.collection);
        }
        for (StoredDocument& document : RunQuery(transaction, query)) {
            documents.push_back({{"id", std::move(document.id)}, {"fields", std::move(document.fields)}});
        }
    });
    return {{"documents", std::move(documents)}};
}

Json DocumentService::Commit(std::string_view token, Json request, DateTime now) {
    if (RequireList(request, "batches").size() > MaxBatchesPerCommit) {
        throw CloudError(StatusCode::InvalidArgument, "The request has too many batches");
    }
    std::vector<Batch> batches;
    for (Json& batch : request["batches"]) batches.push_back(ReadBatch(batch));
    const std::vector<std::string> readBack = ReadPaths(request.value("readBack", Json::array()));

    Json errors = Json::array();
    for (const Batch& batch : batches) {
        try {
            storage.Write([&](Transaction& transaction) {
                ApplyOnce(transaction, Accounts::Authenticate(transaction, token), batch, now);
            });
            errors.push_back(nullptr);
        } catch (const CloudError& error) {
            // Not the batch's fault: the device keeps it for the account's next sign-in.
            if (error.Code() == StatusCode::Unauthenticated) throw;
            errors.push_back(ErrorToJson(error));
        }
    }

    Json documents = Json::object();
    if (!readBack.empty()) {
        storage.Read([&](Transaction& transaction) {
            const std::string userId = Accounts::Authenticate(transaction, token);
            for (const std::string& path : readBack) {
                if (AccessRules::MayRead(userId, path)) documents[path] = transaction.Get(path).value_or(nullptr);
            }
        });
    }
    return {{"time", now.ToUnixMilliseconds()}, {"errors", std::move(errors)}, {"documents", std::move(documents)}};
}

}  // namespace Tessal
