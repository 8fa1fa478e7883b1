/*
 * Gives callers references, queries and batches over a shared reader and outbox. Reads go to the
 * DocumentReader, and its results are wrapped into snapshots. Writes of every kind are gathered in
 * a WriteBatch and reach the outbox through Commit. References and queries hold their own copy of
 * the store, so they stay usable after the object that made them is gone. Paths are checked when a
 * reference is built, before a read or write can use them.
 */
#include "cloud/DocumentStore.h"

#include <algorithm>

#include "cloud/sync/DocumentReader.h"
#include "cloud/sync/Outbox.h"
#include "protocol/DocumentPath.h"
#include "protocol/Secrets.h"

namespace Tessal {
namespace {

// Joins "a" and "b" to "a/b". The name is checked alone, before the separator is added.
std::string ChildPath(const std::string& parent, std::string_view name) {
    DocumentPath::CheckSegment(name);
    return parent + "/" + std::string(name);
}

/// A caller's `{}` is JSON's null, and means no fields.
Json AsFields(Json fields) {
    return fields.is_null() ? Json::object() : std::move(fields);
}

Task<DocumentSnapshot> ToSnapshot(std::string id, Task<std::optional<Json>> read) {
    std::optional<Json> fields = co_await read;
    // A document that was not found gets a null pointer, which keeps it distinct from one that
    // exists without fields.
    co_return DocumentSnapshot(std::move(id), fields ? std::make_shared<const Json>(std::move(*fields)) : nullptr);
}

Task<std::vector<DocumentSnapshot>> ToSnapshots(Task<std::vector<StoredDocument>> read) {
    std::vector<StoredDocument> documents = co_await read;
    std::vector<DocumentSnapshot> snapshots;
    snapshots.reserve(documents.size());
    for (StoredDocument& document : documents) {
        snapshots.emplace_back(std::move(document.id), std::make_shared<const Json>(std::move(document.fields)));
    }
    co_return snapshots;
}

}  // namespace

DocumentSnapshot::DocumentSnapshot(std::string id, std::shared_ptr<const Json> fields)
    : id(std::move(id)), fields(std::move(fields)) {}

const Json& DocumentSnapshot::Data() const {
    // Static, because the caller receives a reference that has to outlive this call.
    static const Json noFields = Json::object();
    return fields ? *fields : noFields;
}

DocumentStore::DocumentStore(std::shared_ptr<DocumentReader> reader, std::shared_ptr<Outbox> outbox)
    : reader(std::move(reader)), outbox(std::move(outbox)) {}

CollectionReference DocumentStore::Collection(std::string_view path) const {
    return {*this, std::string(path)};
}

DocumentReference DocumentStore::Document(std::string_view path) const {
    return {*this, std::string(path)};
}

WriteBatch DocumentStore::StartBatch() const {
    return WriteBatch(*this);
}

Task<> DocumentStore::WaitForPendingWrites() const {
    co_await outbox->Flush();
}

DocumentReference::DocumentReference(DocumentStore store, std::string path)
    : store(std::move(store)), path(std::move(path)) {
    // The parameter of the same name has been moved from by now, so the member is checked.
    DocumentPath::CheckDocument(this->path);
}

std::string DocumentReference::Id() const {
    return std::string(DocumentPath::Id(path));
}

CollectionReference DocumentReference::Collection(std::string_view name) const {
    return {store, ChildPath(path, name)};
}

Task<DocumentSnapshot> DocumentReference::Get() const {
    return ToSnapshot(Id(), store.reader->Get(path));
}

Task<> DocumentReference::Set(Json fields) const {
    // A batch of one. The temporary batch may go at the end of this line, since Commit has by then
    // handed its writes to the outbox.
    return store.StartBatch().Set(*this, std::move(fields)).Commit();
}

Task<> DocumentReference::Merge(Json fields) const {
    return store.StartBatch().Merge(*this, std::move(fields)).Commit();
}

Task<> DocumentReference::Delete() const {
    return store.StartBatch().Delete(*this).Commit();
}

Query::Query(DocumentStore store, QueryCriteria criteria)
    : store(std::move(store)), criteria(std::make_shared<const QueryCriteria>(std::move(criteria))) {}

// Works on a copy, so the query it is called on stays as it was and can be refined in several
// ways. A second condition on the same field replaces the first: 1 and then 2 asks for 2 alone.
Query Query::WhereEqualTo(const std::string& field, Json value) const {
    QueryCriteria refined = *criteria;
    refined.equal[field] = std::move(value);
    return {store, std::move(refined)};
}

// Keeps the conditions and the limit but replaces an earlier order, so only the last one given
// counts.
Query Query::OrderBy(std::string field) const {
    return {store, {criteria->collection, criteria->equal, std::move(field), false, criteria->limit}};
}

Query Query::OrderByDescending(std::string field) const {
    return {store, {criteria->collection, criteria->equal, std::move(field), true, criteria->limit}};
}

Query Query::Limit(int count) const {
    QueryCriteria refined = *criteria;
    // Negative counts become 0. Converted directly, -1 would turn into the largest size there is.
    refined.limit = static_cast<std::size_t>(std::max(count, 0));
    return {store, std::move(refined)};
}

Task<std::vector<DocumentSnapshot>> Query::Get() const {
    return ToSnapshots(store.reader->Run(*criteria));
}

CollectionReference::CollectionReference(DocumentStore store, std::string path)
    : Query(std::move(store), {.collection = std::move(path)}) {
    DocumentPath::CheckCollection(Path());
}

const std::string& CollectionReference::Path() const {
    return criteria->collection;
}

DocumentReference CollectionReference::Document(std::string_view id) const {
    return {store, ChildPath(Path(), id)};
}

DocumentReference CollectionReference::Document() const {
    // The id is made on the device, so the caller knows the full path before anything is written.
    return Document(Secrets::NewId());
}

// The task does not carry the new id. A caller who needs it takes Document() first and then calls
// Set on that.
Task<> CollectionReference::Add(Json fields) const {
    return Document().Set(std::move(fields));
}

WriteBatch::WriteBatch(DocumentStore store) : store(std::move(store)) {}
WriteBatch::WriteBatch(WriteBatch&&) noexcept = default;
WriteBatch::~WriteBatch() = default;

WriteBatch& WriteBatch::Set(const DocumentReference& document, Json fields) {
    // Notes only the path, so the reference need not outlive the batch.
    writes.push_back({Write::Kind::Set, document.Path(), AsFields(std::move(fields))});
    return *this;
}

WriteBatch& WriteBatch::Merge(const DocumentReference& document, Json fields) {
    writes.push_back({Write::Kind::Merge, document.Path(), AsFields(std::move(fields))});
    return *this;
}

WriteBatch& WriteBatch::Delete(const DocumentReference& document) {
    writes.push_back({Write::Kind::Delete, document.Path()});
    return *this;
}

Task<> WriteBatch::Commit() {
    // Leaves the batch empty, so a second Commit does not submit the same writes again.
    return store.outbox->Submit(std::exchange(writes, {}));
}

}  // namespace Tessal
