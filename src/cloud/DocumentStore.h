#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Task.h"
#include "protocol/FieldValue.h"
#include "protocol/Status.h"

/// The document database. References are small values that may be copied and kept. Main thread only.
///
///     DocumentReference user = documents.Collection("users").Document(userId);
///     user.Merge({{"lastVersion", 3}, {"timestamp", FieldValue::ServerTimestamp()}});
///     DocumentSnapshot snapshot = co_await user.Get();
///
/// A write need not be awaited: it is stored on the device and sent, in order and once, until the server has it. Its
/// task completes when it is safe on the device. A write that the server refuses is logged. One that is malformed, or
/// made while nobody is signed in, throws a `CloudError` at once, as does a name that cannot be part of a path.
///
/// A read asks the server, falls back on the device's copy, and shows the writes made before it. With neither it fails
/// with a `CloudError`; it never calls a document absent because it could not be reached.
namespace Tessal {

class CollectionReference;
class DocumentReader;
class DocumentReference;
class Outbox;
class WriteBatch;
struct QueryCriteria;
struct Write;

/// A document as it was read.
class DocumentSnapshot {
public:
    DocumentSnapshot(std::string id, std::shared_ptr<const Json> fields);

    const std::string& Id() const { return id; }
    bool Exists() const { return fields != nullptr; }

    /// The fields; an empty map when the document does not exist.
    const Json& Data() const;

private:
    std::string id;
    std::shared_ptr<const Json> fields;
};

class DocumentStore {
public:
    DocumentStore(std::shared_ptr<DocumentReader> reader, std::shared_ptr<Outbox> outbox);

    /// Both take a whole path, such as "users/ann/games" and "users/ann/games/champions".
    CollectionReference Collection(std::string_view path) const;
    DocumentReference Document(std::string_view path) const;

    WriteBatch StartBatch() const;

    /// Completes when the server has answered the signed-in account's writes so far; fails when it cannot be reached.
    Task<> WaitForPendingWrites() const;

private:
    friend class DocumentReference;
    friend class Query;
    friend class WriteBatch;

    std::shared_ptr<DocumentReader> reader;
    std::shared_ptr<Outbox> outbox;
};

class DocumentReference {
public:
    DocumentReference(DocumentStore store, std::string path);

    const std::string& Path() const { return path; }
    std::string Id() const;
    CollectionReference Collection(std::string_view name) const;

    Task<DocumentSnapshot> Get() const;

    /// Replaces the whole document.
    Task<> Set(Json fields) const;

    /// Replaces each given top-level key whole, and keeps the others. Creates the document if need be.
    Task<> Merge(Json fields) const;

    Task<> Delete() const;

private:
    DocumentStore store;
    std::string path;
};

/// Documents of one collection, by id unless ordered otherwise. Each refinement returns a new query.
class Query {
public:
    Query WhereEqualTo(const std::string& field, Json value) const;

    /// Both leave out the documents that lack the field.
    Query OrderBy(std::string field) const;
    Query OrderByDescending(std::string field) const;

    Query Limit(int count) const;

    Task<std::vector<DocumentSnapshot>> Get() const;

protected:
    Query(DocumentStore store, QueryCriteria criteria);

    DocumentStore store;
    std::shared_ptr<const QueryCriteria> criteria;
};

class CollectionReference : public Query {
public:
    CollectionReference(DocumentStore store, std::string path);

    const std::string& Path() const;
    DocumentReference Document(std::string_view id) const;

    /// A reference with a new automatic id.
    DocumentReference Document() const;

    /// Writes a new document under an automatic id.
    Task<> Add(Json fields) const;
};

/// Writes that take effect together or not at all.
class WriteBatch {
public:
    explicit WriteBatch(DocumentStore store);
    WriteBatch(WriteBatch&&) noexcept;
    ~WriteBatch();

    WriteBatch& Set(const DocumentReference& document, Json fields);
    WriteBatch& Merge(const DocumentReference& document, Json fields);
    WriteBatch& Delete(const DocumentReference& document);

    /// Hands the writes over, and leaves the batch empty.
    Task<> Commit();

private:
    DocumentStore store;
    std::vector<Write> writes;
};

}  // namespace Tessal
