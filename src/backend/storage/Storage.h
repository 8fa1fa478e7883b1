#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "backend/storage/WriterShare.h"
#include "protocol/QueryCriteria.h"

namespace Tessal {

/// What one owner keeps: the number of its documents and the bytes of their paths and fields, as stored.
struct StoredUsage {
    std::int64_t documents = 0;
    std::int64_t bytes = 0;
};

/// Thrown by a scan whose documents would pass the bytes that it may read. It stops there, so that a large collection
/// is never read whole for nothing.
class ScanTooLarge : public std::runtime_error {
public:
    ScanTooLarge() : std::runtime_error("The documents pass the bytes that the scan may read") {}
};

/// A consistent view of everything that the backend keeps. Accounts, sessions and nicknames are documents too, in
/// collections that no access rule opens.
class Transaction {
public:
    virtual ~Transaction() = default;

    virtual std::optional<Json> Get(std::string_view path) = 0;

    /// Stores a document that is removed with the account `owner`. A document keeps the owner that it was made with.
    virtual void Put(std::string_view path, std::string_view owner, const Json& fields) = 0;

    virtual void Delete(std::string_view path) = 0;
    virtual void DeleteOwnedBy(std::string_view owner) = 0;
    virtual void DeleteOwnedBy(std::string_view owner, std::string_view collection) = 0;

    /// Every document of `owner` in `collection`, by id, read through an index.
    virtual std::vector<StoredDocument> ListOwnedBy(std::string_view owner, std::string_view collection) = 0;

    /// The first `limit` documents by id. Throws `ScanTooLarge` once their fields pass `maxBytes`.
    virtual std::vector<StoredDocument> List(std::string_view collection, std::size_t limit, std::size_t maxBytes) = 0;

    /// The `limit` documents with the highest `RankingField`, ties by id, read through an index. Throws `ScanTooLarge`
    /// once their fields pass `maxBytes`.
    virtual std::vector<StoredDocument> Top(std::string_view collection, std::size_t limit, std::size_t maxBytes) = 0;

    /// The documents of `collection`, counted up to `limit` through its index alone, without reading their fields.
    virtual std::size_t CountUpTo(std::string_view collection, std::size_t limit) = 0;

    /// What `owner` keeps, counted as its documents change, in the same transaction.
    virtual StoredUsage UsageOf(std::string_view owner) = 0;

    /// The document, or an empty map when there is none.
    Json GetOrEmpty(std::string_view path) { return Get(path).value_or(Json::object()); }
};

/// For a scan whose documents are known to be few and small.
inline constexpr std::size_t AnyBytes = SIZE_MAX;

/// Where the backend keeps its documents. Safe on any thread.
class Storage {
public:
    using Work = std::function<void(Transaction&)>;

    virtual ~Storage() = default;

    virtual void Read(const Work& work) = 0;

    /// Runs `work` as if it were alone, and returns once its changes are durable; if it throws, nothing changes.
    /// It may run on another thread, or more than once, so it must do nothing but use the transaction and set results.
    /// `writer` names the account whose write it is, or none for the server's own: writes are given the writer in
    /// turn by what their writers have had of it lately, the least first, and a writer past its share while others
    /// write is refused with `WriterBusy` (see `WriterShare`).
    virtual void Write(const Work& work, std::string_view writer) = 0;
    void Write(const Work& work) { Write(work, {}); }

    /// Whether a write of `writer` would be refused now with `WriterBusy`.
    bool IsPastShare(std::string_view writer) const { return share.IsPastShare(writer, WriterShare::Clock::now()); }

    const WriterShare& Share() const { return share; }

protected:
    explicit Storage(WriterShare::Clock::duration slight) : share(slight) {}

    WriterShare share;
};

/// The whole-number field that `Transaction::Top` orders `collection` by; empty when it has none.
std::string_view RankingField(std::string_view collection);

/// The value that a storage indexes for the document, if any.
std::optional<std::int64_t> RankingValue(std::string_view collection, const Json& fields);

}  // namespace Tessal
