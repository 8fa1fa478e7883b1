#include "backend/documents/DocumentService.h"

#include <optional>

#include "backend/Paths.h"
#include "backend/ReplyRoom.h"
#include "backend/accounts/Accounts.h"
#include "backend/documents/AccessRules.h"
#include "backend/documents/Triggers.h"
#include "backend/storage/Storage.h"
#include "base/Strings.h"
#include "protocol/DocumentPath.h"
#include "protocol/Message.h"
#include "protocol/WireJson.h"
#include "protocol/Write.h"

namespace Tessal {
namespace {

constexpr std::size_t MaxDocumentBytes = std::size_t{1} << 20;
/// What a query that no index serves may read. The game makes none: it reads its own collections whole, by id, and a
/// hub's latest players through the index of their times.
constexpr std::size_t MaxDocumentsScanned = 500;
/// The game document, the largest that the game keeps, holds some 1,000 after a whole story.
constexpr std::size_t MaxDocumentValues = 20'000;

/// A device numbers the batches of one run and sends them in order, so the last number is all that must be kept.
struct Batch {
    std::string stream;
    std::int64_t sequence;
    std::vector<Write> writes;
    /// Its writes as UTF-8 JSON, as the device measures them before it sends them.
    std::size_t bytes;
};

Batch ReadBatch(Json& json) {
    const std::string stream = RequireText(json, "stream");
    DocumentPath::CheckSegment(stream);
    const std::int64_t sequence = RequireInteger(json, "sequence");
    const std::size_t bytes = json.contains("writes") ? DumpJson(json["writes"]).size() : 0;
    return {stream, sequence, WritesFromJson(std::move(json["writes"])), bytes};
}

/// "8 MiB", or "300,000 bytes" where that would not be whole.
std::string BytesText(std::size_t bytes) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    if (bytes % MiB == 0) return Strings::WithThousands(static_cast<std::int64_t>(bytes / MiB)) + " MiB";
    return Strings::WithThousands(static_cast<std::int64_t>(bytes)) + " bytes";
}

std::string CountText(std::size_t count, std::string_view what) {
    return Strings::WithThousands(static_cast<std::int64_t>(count)) + " " + std::string(what);
}

/// Refuses a batch that passes the limits of one, before any work is done for it.
void CheckSize(const Batch& batch, const DocumentLimits& limits) {
    if (batch.writes.size() > limits.batchWrites) {
        throw CloudError(StatusCode::InvalidArgument,
                         "A batch may hold no more than " + CountText(limits.batchWrites, "writes"));
    }
    if (batch.bytes > limits.batchBytes) {
        throw CloudError(StatusCode::InvalidArgument, "A batch may take no more than " + BytesText(limits.batchBytes));
    }
}

/// What the player's own writes keep, which the quota bounds.
StoredUsage OwnUsage(Transaction& transaction, const std::string& userId) {
    StoredUsage usage = transaction.UsageOf(userId);
    for (const StoredDocument& record : transaction.ListOwnedBy(userId, SignInFailures)) {
        usage.documents -= 1;
        usage.bytes -=
            static_cast<std::int64_t>(SignInFailures.size() + record.id.size() + DumpJson(record.fields).size());
    }
    return usage;
}

/// Refuses what a batch adds past the quota; a batch that only frees room is never refused.
void CheckQuota(const StoredUsage& before, const StoredUsage& after, const DocumentLimits& limits) {
    const auto refuse = [](std::string limit) {
        throw CloudError(StatusCode::ResourceExhausted, "The player's data would pass its quota of " + limit);
    };
    if (after.documents > limits.quotaDocuments && after.documents > before.documents) {
        refuse(CountText(static_cast<std::size_t>(limits.quotaDocuments), "documents"));
    }
    if (after.bytes > limits.quotaBytes && after.bytes > before.bytes) {
        refuse(BytesText(static_cast<std::size_t>(limits.quotaBytes)));
    }
}

CloudError Denied(std::string_view action, std::string_view path) {
    return {StatusCode::PermissionDenied, std::string("Not allowed to ").append(action).append(" ").append(path)};
}

struct Extent {
    std::size_t bytes = 0;
    std::size_t values = 0;
};

/// Texts count by their length and everything else as 8 bytes, which spares printing the document twice. Every value
/// counts once, maps and lists among them, since each takes far more memory than its text when it is read back.
void Measure(const Json& value, Extent& extent) {
    extent.bytes += value.is_string() ? value.get_ref<const std::string&>().size() + 1 : 8;
    extent.values += 1;
    if (value.is_object()) {
        for (const auto& [key, child] : value.get_ref<const Json::object_t&>()) {
            extent.bytes += key.size();
            Measure(child, extent);
        }
    } else if (value.is_array()) {
        for (const Json& child : value) Measure(child, extent);
    }
}

bool IsTooLarge(const Json& document) {
    if (document.size() > MaxKeysInMap) return true;
    Extent extent;
    Measure(document, extent);
    return extent.bytes > MaxDocumentBytes || extent.values > MaxDocumentValues;
}

/// A batch of the game's holds one round of play at most, which is all that the rules on stars and on the frontier
/// trust a device with. A battle, or a training round, ends with one result, whose stars are held to 10 however many
/// questions it asked; a won frontier battle raises the total once, by 1 to 3. The game writes each of them in a batch
/// of its own, and a device that played offline sends several such batches in one request, each counted alone.
class RoundOfPlay {
public:
    void Count(const std::string& userId, const DocumentChange& change) {
        if (!change.after) return;
        if (PathMatches("users/<uid>/education/flash_cards/results/*", change.path, userId) && ++numResults > 1) {
            throw Refused(change.path, "a batch may record one result, as one round of play does");
        }
        if (PathMatches("ombervale/frontier/leaderboard/<uid>", change.path, userId) && ++numWins > 1) {
            throw Refused(change.path, "a batch may raise the frontier total once, as one won battle does");
        }
    }

private:
    static CloudError Refused(std::string_view path, std::string_view reason) {
        return {StatusCode::PermissionDenied,
                std::string("Not allowed to write ").append(path).append(": ").append(reason)};
    }

    int numResults = 0;
    int numWins = 0;
};

/// A won frontier battle takes its points from the player's allowance, so that wins come no faster than battles do.
void TakeFrontierPoints(Transaction& transaction, const std::string& userId, const DocumentChange& change, DateTime now,
                        const Allowance& allowance) {
    if (!PathMatches("ombervale/frontier/leaderboard/<uid>", change.path, userId) || !change.after) return;
    const std::int64_t points =
        IntegerOr(*change.after, "total") - (change.before ? IntegerOr(*change.before, "total") : 0);
    if (!allowance.TakeAll(transaction, Paths::Allowance(userId, "frontier"), userId, points, now)) {
        throw CloudError(StatusCode::ResourceExhausted,
                         "Not allowed to write " + std::string(change.path) +
                             ": the frontier total is rising faster than battles can be won");
    }
}

void ApplyWrite(Transaction& transaction, const std::string& userId, const Write& write, DateTime now,
                RoundOfPlay& round, const DocumentLimits& limits) {
    const std::optional<Json> before = transaction.Get(write.path);
    const std::optional<Json> after = write.Apply(before, now.ToUnixMilliseconds());
    const DocumentChange change{write.path, before, after};
    if (!AccessRules::MayWrite(userId, change)) throw Denied("write", write.path);
    round.Count(userId, change);
    if (after && IsTooLarge(*after)) {
        throw CloudError(StatusCode::InvalidArgument, write.path + " would be too large");
    }

    if (after) {
        transaction.Put(write.path, userId, *after);
    } else {
        transaction.Delete(write.path);
    }
    TakeFrontierPoints(transaction, userId, change, now, limits.frontierPoints);
    RunTriggers(transaction, userId, change, now, limits);
}

void ApplyOnce(Transaction& transaction, const std::string& userId, const Batch& batch, DateTime now,
               const DocumentLimits& limits) {
    const std::string streamPath = "accounts/" + userId + "/write_streams/" + batch.stream;
    if (const auto stream = transaction.Get(streamPath); stream && batch.sequence <= IntegerOr(*stream, "applied")) {
        return;
    }
    const StoredUsage before = OwnUsage(transaction, userId);
    RoundOfPlay round;
    for (const Write& write : batch.writes) ApplyWrite(transaction, userId, write, now, round, limits);
    transaction.Put(streamPath, userId, {{"applied", batch.sequence}});
    const StoredUsage after = OwnUsage(transaction, userId);
    CheckQuota(before, after, limits);
    if (limits.disk && limits.disk->IsLow() && (after.bytes > before.bytes || after.documents > before.documents)) {
        throw CloudError(StatusCode::Unavailable,
                         "The server is short of disk space, so for now it takes only writes that free room; try "
                         "again later");
    }
}

CloudError WritingTooMuch() {
    return {StatusCode::ResourceExhausted,
            "This account has written much of late while others wait to save; try again in a moment"};
}

/// The text of a query's reply at the most: its fields, and the ids and keys around them.
std::size_t LargestReply(const DocumentLimits& limits) {
    return limits.queryBytes + limits.queryBytes / 8;
}

/// Reads no more than the reply may hold, and stops as soon as it knows that the reply would pass a limit. A query that
/// no index serves, one with a filter or another order, is run only on a collection of a few documents, which are
/// counted through the index before any is read. Nothing when the fields pass `maxBytes`, short of the query's own
/// bound.
std::optional<std::vector<StoredDocument>> RunQuery(Transaction& transaction, const QueryCriteria& query,
                                                    const DocumentLimits& limits, std::size_t maxBytes) {
    const bool usesIndex = query.descending && query.equal.empty() && !query.orderBy.empty() &&
                           query.orderBy == RankingField(query.collection);
    const bool byIdAlone = query.equal.empty() && query.orderBy.empty();
    // One more than the reply may hold tells that it would hold too many.
    const std::size_t most = limits.queryDocuments + 1;
    const std::size_t wanted = query.limit ? std::min(*query.limit, most) : most;
    if (!usesIndex && !byIdAlone &&
        transaction.CountUpTo(query.collection, MaxDocumentsScanned + 1) > MaxDocumentsScanned) {
        throw CloudError(StatusCode::ResourceExhausted, "A query that no index serves may read no more than " +
                                                            CountText(MaxDocumentsScanned, "documents") + ", and " +
                                                            query.collection + " holds more");
    }
    const auto read = [&](std::size_t maxBytes) {
        if (usesIndex && query.limit) return transaction.Top(query.collection, wanted, maxBytes);
        if (byIdAlone) return transaction.List(query.collection, wanted, maxBytes);
        return query.Apply(transaction.List(query.collection, MaxDocumentsScanned, maxBytes));
    };

    std::vector<StoredDocument> documents;
    try {
        documents = read(std::min(maxBytes, limits.queryBytes));
    } catch (const ScanTooLarge&) {
        if (maxBytes < limits.queryBytes) return std::nullopt;
        throw CloudError(StatusCode::ResourceExhausted,
                         "A query may read no more than " + BytesText(limits.queryBytes) + " of documents");
    }
    if (documents.size() > limits.queryDocuments) {
        throw CloudError(StatusCode::ResourceExhausted,
                         "A query may answer no more than " + CountText(limits.queryDocuments, "documents"));
    }
    return documents;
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
    const auto run = [&](std::size_t maxBytes) {
        bool isRead = false;
        storage.Read([&](Transaction& transaction) {
            if (!AccessRules::MayList(Accounts::Authenticate(transaction, token), query.collection)) {
                throw Denied("query", query.collection);
            }
            std::optional<std::vector<StoredDocument>> found = RunQuery(transaction, query, limits, maxBytes);
            if (!found) return;
            for (StoredDocument& document : *found) {
                documents.push_back({{"id", std::move(document.id)}, {"fields", std::move(document.fields)}});
            }
            isRead = true;
        });
        return isRead;
    };
    // A large reply is read again once it has room, after the first reading has ended, so that a refusal is cheap.
    if (!run(ReplyRoom::SmallBytes)) {
        ReplyRoom::Reserve(ReplyRoom::BuiltPerByte * limits.queryBytes, LargestReply(limits));
        run(limits.queryBytes);
    }
    return {{"documents", std::move(documents)}};
}

/// Holds one of the places of an account among the commits under way.
class DocumentService::CommitPlace {
public:
    CommitPlace(DocumentService& service, std::string userId) : service(service), userId(std::move(userId)) {
        const std::lock_guard lock(service.commitsMutex);
        std::size_t& numUnderWay = service.commitsUnderWay[this->userId];
        if (numUnderWay >= MaxCommitsAtOnce) {
            throw CloudError(StatusCode::ResourceExhausted,
                             "This account is already saving from another connection; try again in a moment");
        }
        ++numUnderWay;
    }
    CommitPlace(const CommitPlace&) = delete;
    CommitPlace& operator=(const CommitPlace&) = delete;
    ~CommitPlace() {
        const std::lock_guard lock(service.commitsMutex);
        const auto found = service.commitsUnderWay.find(userId);
        if (--found->second == 0) service.commitsUnderWay.erase(found);
    }

private:
    DocumentService& service;
    std::string userId;
};

Json DocumentService::Commit(std::string_view token, std::string_view requestText, DateTime now) {
    std::string userId;
    storage.Read([&](Transaction& transaction) { userId = Accounts::Authenticate(transaction, token); });
    // One who has had its share of the writer lately waits for the others before its text is even read.
    if (storage.IsPastShare(userId)) throw WritingTooMuch();
    const CommitPlace place(*this, userId);

    Json request = ParseRequestBody(requestText);
    if (RequireList(request, "batches").size() > MaxBatchesPerCommit) {
        throw CloudError(StatusCode::InvalidArgument, "The request has too many batches");
    }
    std::vector<Batch> batches;
    for (Json& batch : request["batches"]) batches.push_back(ReadBatch(batch));
    const std::vector<std::string> readBack = ReadPaths(request.value("readBack", Json::array()));
    Json errors = Json::array();
    for (const Batch& batch : batches) {
        try {
            // Each batch is a transaction of its own, so a large commit leaves the writer to others between its
            // batches, and stops where its account has had its share: the device sends the whole commit again, and
            // the batches already applied are skipped.
            storage.Write(
                [&](Transaction& transaction) {
                    const std::string account = Accounts::Authenticate(transaction, token);
                    CheckSize(batch, limits);
                    ApplyOnce(transaction, account, batch, now, limits);
                },
                userId);
            errors.push_back(nullptr);
        } catch (const WriterBusy&) {
            throw WritingTooMuch();
        } catch (const CloudError& error) {
            // Not the batch's fault: the device keeps it, and the batches after it, for the account's next sign-in or
            // for when the server has room again.
            if (error.Code() == StatusCode::Unauthenticated || error.Code() == StatusCode::Unavailable) throw;
            errors.push_back(ErrorToJson(error));
        }
    }

    Json documents = Json::object();
    if (!readBack.empty()) {
        storage.Read([&](Transaction& transaction) {
            const std::string userId = Accounts::Authenticate(transaction, token);
            // The reply is bounded as a query's is, and past the small ones it takes room while it is built. The
            // batches have been applied by now, so the documents past the bound, or past the room, are left out, which
            // the device takes as it takes any that it did not ask for: it keeps no copy.
            std::size_t bytes = 0;
            for (const std::string& path : readBack) {
                if (!AccessRules::MayRead(userId, path)) continue;
                Json fields = transaction.Get(path).value_or(nullptr);
                bytes += path.size() + DumpJson(fields).size();
                if (bytes > limits.queryBytes) break;
                if (bytes > ReplyRoom::SmallBytes) {
                    try {
                        ReplyRoom::Reserve(ReplyRoom::BuiltPerByte * limits.queryBytes, LargestReply(limits));
                    } catch (const ReplyRoom::Full&) {
                        break;
                    }
                }
                documents[path] = std::move(fields);
            }
        });
    }
    return {{"time", now.ToUnixMilliseconds()}, {"errors", std::move(errors)}, {"documents", std::move(documents)}};
}

}  // namespace Tessal
